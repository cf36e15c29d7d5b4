#pragma once
// The hall's texts by key in the language chosen at first use: one key=value
// text asset per language. An asset that begins with "MIRROR" is stored in the
// base library's scrambled form (Base64, then nibbles swapped back).
#include <map>
#include <memory>
#include <string>
#include <string_view>

class LocalizationTextHelper {
public:
    static inline const std::string sMirror = "MIRROR";
    std::map<std::string, std::string, std::less<>> m_pDicts;

    // The text of the key, or "" when it is missing.
    static std::string GetText(const std::string& key);
    // The instance, loading the texts on first use.
    static LocalizationTextHelper* getInstance();
    std::string _getValue(const std::string& key) const;

    // Reads key=value lines into m_pDicts (a later key replaces an earlier one).
    void parse(std::string_view text);
    // The asset path of a language index.
    static std::string assetPath(int32_t language);
    // Drops the instance (the next use reloads).
    static void reset();

private:
    void load();
    static inline std::unique_ptr<LocalizationTextHelper> s_instance;
};
