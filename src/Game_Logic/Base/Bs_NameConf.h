#pragma once
// A built-in list of user ids with display names ("lobby/internal/config/
// open_name": one "id TAB name" per LF-separated line), from which a random
// name other than a given user's is drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Bs_NameConf {
public:
    class OpenName {
    public:
        int32_t userId = 0;
        std::string name;
    };

    static inline const std::string kResourcePath = "lobby/internal/config/open_name";
    static inline std::shared_ptr<Bs_NameConf> s_pNameConf;
    std::vector<std::shared_ptr<OpenName>> m_listOpenNames;

    static Bs_NameConf* getInst();
    // Appends the file's entries; a line whose id is no integer stops the
    // reading (logged), lines without exactly two fields are skipped.
    void readOpenNames();
    void readOpenNames(const std::string& text);
    // A name whose user id is not checkUserId (two draws at most), or "".
    std::string getRandName(int32_t checkUserId) const;
};
