#pragma once
// Free-form records (41103), fire-and-forget.
#include <cstdint>
#include <string>

class Lb_RecordSth {
public:
    static void sendRecordLog(int32_t userId, int32_t recordType, const std::string& recordDetail);
    // The JSON body, keys in wire order.
    static std::string buildJson(int32_t userId, int32_t recordType, const std::string& recordDetail);
};
