#pragma once
// Base classes of one table row. ConfigRowAutoParse fills the fields a row
// class lists in DescribeFields from the columns of the same name (a leading
// "_" dropped), by the field's type; the list stands in for run-time
// introspection of public fields.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Game_Logic/QARV/Global/Util/CSV.h"

namespace Logic::Common {

class ConfigRow {
public:
    int32_t id = 0;

    virtual ~ConfigRow() = default;
    virtual void Parse(const Util::CSV& csv, int32_t row);
    virtual void LinkInfo() {}
    virtual int32_t GetKeyID() const { return id; }
};

class ConfigFieldList {
public:
    using Filler = std::function<void(const Util::CSV&, int32_t row)>;

    void add(std::string_view name, int32_t& field);
    void add(std::string_view name, std::string& field);
    void add(std::string_view name, float& field);
    void add(std::string_view name, bool& field);
    void add(std::string_view name, Util::StringList& field);
    void add(std::string_view name, Util::KeyValueList& field);
    void add(std::string_view name, std::vector<int32_t>& field);
    void add(std::string_view name, std::vector<float>& field);
    // Any other type: logged as unparseable and left as it was.
    template <class T>
    void add(std::string_view name, T&) {
        addUnsupported(name);
    }

    void fill(const Util::CSV& csv, int32_t row) const;

    // The column a field reads: its name without one leading "_".
    static std::string columnOf(std::string_view fieldName);

private:
    void addUnsupported(std::string_view name);
    std::vector<Filler> fillers_;
};

class ConfigRowAutoParse : public ConfigRow {
public:
    void Parse(const Util::CSV& csv, int32_t row) override;

protected:
    // Lists every public field, own and inherited; derived classes call the
    // base first. This base lists "id".
    virtual void DescribeFields(ConfigFieldList& fields);
};

}  // namespace Logic::Common
