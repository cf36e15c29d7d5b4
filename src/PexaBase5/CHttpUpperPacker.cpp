#include "PexaBase5/CHttpUpperPacker.h"

#include "PexaBase5/CHttpMsgHead.h"
#include "PexaBase5/DebugTools.h"

std::optional<NetBytes> CHttpUpperPacker::Serialise(const PackInput& oriData) {
    if (const auto* bytes = std::get_if<NetBytes>(&oriData)) return *bytes;
    if (const auto* rec = std::get_if<XRecordRef>(&oriData)) {
        auto out = rec->ToByte();
        if (out) return std::move(*out);
        return std::nullopt;  // XConvert logged why
    }
    return std::nullopt;
}

std::optional<NetBytes> CHttpUpperPacker::Pack(const PackInput& oriData, int32_t iType) {
    std::optional<NetBytes> out = Serialise(oriData);
    if (!out) return std::nullopt;
    if (out->size() < size_t(XConvert::GetObjectSize<CHttpMsgHead>())) {
        DebugTools::LogError("CHttpUpperPacker: message of " + std::to_string(out->size()) + " bytes has no head");
        return std::nullopt;
    }
    CHttpMsgHead head;
    head.iMsgType = iType;
    auto headBytes = XConvert::ToByte(head);
    std::copy(headBytes->begin(), headBytes->end(), out->begin());
    return out;
}

NetBytes CHttpUpperPacker::Passthrough(std::span<const uint8_t> data, int32_t len) {
    const size_t n = std::min(data.size(), size_t(std::max(len, 0)));
    return NetBytes(data.begin(), data.begin() + std::ptrdiff_t(n));
}

std::optional<NetBytes> CHttpUpperPacker::UnPack(std::span<const uint8_t> oriData, int32_t iLen, int32_t& iType) {
    iType = 0;
    return Passthrough(oriData, iLen);
}
