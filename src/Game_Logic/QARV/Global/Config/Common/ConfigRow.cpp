#include "Game_Logic/QARV/Global/Config/Common/ConfigRow.h"

#include "PexaBase5/LogManager.h"
#include "engine/text/NumberFormat.h"

namespace Logic::Common {
namespace {

template <class T, class ParseFn>
void fillList(const Util::CSV& csv, int32_t row, const std::string& field, std::vector<T>& out, ParseFn parse) {
    std::string text;
    csv.GetRowValue(row, ConfigFieldList::columnOf(field), text);
    std::vector<T> values;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '|' && text[i] != ';') continue;
        std::string_view piece(text.data() + start, i - start);
        start = i + 1;
        if (piece.empty()) continue;
        if (auto v = parse(piece))
            values.push_back(*v);
        else
            LogManager::getInst()->LogError("数值类型错误:" + field);
    }
    out = std::move(values);
}

}  // namespace

void ConfigRow::Parse(const Util::CSV& csv, int32_t row) { csv.GetRowValue(row, "id", id, 0); }

std::string ConfigFieldList::columnOf(std::string_view fieldName) {
    if (!fieldName.empty() && fieldName.front() == '_') fieldName.remove_prefix(1);
    return std::string(fieldName);
}

void ConfigFieldList::add(std::string_view name, int32_t& field) {
    fillers_.push_back([col = columnOf(name), &field](const Util::CSV& csv, int32_t row) {
        csv.GetRowValue(row, col, field, 0);
    });
}

void ConfigFieldList::add(std::string_view name, std::string& field) {
    fillers_.push_back([col = columnOf(name), &field](const Util::CSV& csv, int32_t row) {
        csv.GetRowValue(row, col, field);
    });
}

void ConfigFieldList::add(std::string_view name, float& field) {
    fillers_.push_back([col = columnOf(name), &field](const Util::CSV& csv, int32_t row) {
        csv.GetRowValue(row, col, field);
    });
}

void ConfigFieldList::add(std::string_view name, bool& field) {
    fillers_.push_back([col = columnOf(name), &field](const Util::CSV& csv, int32_t row) {
        csv.GetRowValue(row, col, field);
    });
}

void ConfigFieldList::add(std::string_view name, Util::StringList& field) {
    fillers_.push_back([col = columnOf(name), &field](const Util::CSV& csv, int32_t row) {
        csv.GetRowValue(row, col, field);
    });
}

void ConfigFieldList::add(std::string_view name, Util::KeyValueList& field) {
    fillers_.push_back([col = columnOf(name), &field](const Util::CSV& csv, int32_t row) {
        std::string text;
        csv.GetRowValue(row, col, text);
        Util::KeyValueList list;
        list.Parse(text);
        field = std::move(list);
    });
}

void ConfigFieldList::add(std::string_view name, std::vector<int32_t>& field) {
    fillers_.push_back([name = std::string(name), &field](const Util::CSV& csv, int32_t row) {
        fillList(csv, row, name, field, [](std::string_view p) { return engine::parseInt32(p); });
    });
}

void ConfigFieldList::add(std::string_view name, std::vector<float>& field) {
    fillers_.push_back([name = std::string(name), &field](const Util::CSV& csv, int32_t row) {
        fillList(csv, row, name, field, [](std::string_view p) { return engine::parseFloat(p); });
    });
}

void ConfigFieldList::addUnsupported(std::string_view name) {
    fillers_.push_back([name = std::string(name)](const Util::CSV&, int32_t) {
        LogManager::getInst()->LogError("无法解析的类型:" + name);
    });
}

void ConfigFieldList::fill(const Util::CSV& csv, int32_t row) const {
    for (const auto& f : fillers_) f(csv, row);
}

void ConfigRowAutoParse::DescribeFields(ConfigFieldList& fields) { fields.add("id", id); }

void ConfigRowAutoParse::Parse(const Util::CSV& csv, int32_t row) {
    ConfigFieldList fields;
    DescribeFields(fields);
    fields.fill(csv, row);
}

}  // namespace Logic::Common
