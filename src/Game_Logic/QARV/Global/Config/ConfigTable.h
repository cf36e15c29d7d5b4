#pragma once
// The shared shape of the generated tables: an index read eagerly (key ->
// offset in the data file), rows decoded on first access and kept, and the
// data buffer held only while some indexed row is still unread.
//
// A bad index file gives an empty table with one error line; a row that does
// not decode (offset or fields past the end) gives null with an error line.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Game_Logic/QARV/Global/Config/ConfigBuffer.h"

namespace QmzCfg {

class ConfigTableBase {
public:
    virtual ~ConfigTableBase() = default;
};

using TableRegistry = std::map<std::string, ConfigTableBase*, std::less<>>;
using BufferLoader = std::function<ConfigBuffer(const std::string& fileName)>;

void logConfigTableError(const std::string& text);

template <class K, class Row>
class ConfigTable : public ConfigTableBase {
public:
    using RowPtr = std::shared_ptr<Row>;

    ConfigTable(ConfigBuffer indexBuf, std::string fileName, const BufferLoader& dataLoader)
        : fileName_(std::move(fileName)) {
        _dataLoader = [dataLoader, name = fileName_] { return dataLoader ? dataLoader(name) : ConfigBuffer(); };
        readIndex(indexBuf);
    }

    const Row* Get(const K& key) { return getRow(key).get(); }
    const Row* operator[](const K& key) { return Get(key); }
    const Row* GetOrDefault(const K& key) { return ContainsKey(key) ? Get(key) : nullptr; }
    bool ContainsKey(const K& key) const { return _indexMap.count(key) > 0; }

    const std::map<K, RowPtr>& DataMap() {
        if (!_readAll) {
            ReadAll();
            _readAll = true;
        }
        return _dataMap;
    }
    const std::vector<RowPtr>& DataList() {
        if (!_readAll) {
            ReadAll();
            _readAll = true;
        }
        return _dataList;
    }
    void ReadAll() {
        _dataList.clear();
        _dataList.reserve(Indexes.size());
        for (const K& key : Indexes) {
            RowPtr row = getRow(key);
            if (!row) continue;  // a row that does not decode stays out
            _dataMap[key] = row;
            _dataList.push_back(row);
        }
    }
    void ResetByteBuf(int32_t readerIndex) {
        if (!_buf) _buf = _dataLoader();
        _buf->SetReaderIndex(readerIndex);
    }
    void CacheTables(std::shared_ptr<const TableRegistry> registry) { tables = std::move(registry); }

    // Whether the data buffer is held (rows remain unread).
    bool holdsData() const { return _buf.has_value(); }
    const std::string& fileName() const { return fileName_; }

    std::vector<K> Indexes;
    std::shared_ptr<const TableRegistry> tables;

protected:
    virtual void ResolveRow(Row&) {}

    bool _readAll = false;
    std::map<K, RowPtr> _dataMap;
    std::vector<RowPtr> _dataList;
    std::unordered_map<K, int32_t> _indexMap;
    std::function<ConfigBuffer()> _dataLoader;
    std::optional<ConfigBuffer> _buf;

private:
    static K readKey(ConfigBuffer& buf) {
        if constexpr (std::is_same_v<K, std::string>)
            return buf.ReadString();
        else
            return buf.ReadInt();
    }
    void readIndex(ConfigBuffer& buf) {
        const int32_t count = buf.ReadInt();
        if (count < 0) {
            logConfigTableError(fileName_ + ": bad index file (count " + std::to_string(count) + ")");
            return;
        }
        // Every entry takes at least two bytes: a bad count cannot reserve more than the file holds.
        const size_t expected = std::min(static_cast<size_t>(count), buf.Remaining() / 2);
        _indexMap.reserve(expected);
        Indexes.reserve(expected);
        for (int32_t i = 0; i < count && buf.ok(); ++i) {
            K key = readKey(buf);
            const int32_t offset = buf.ReadInt();
            if (!buf.ok()) break;
            if (_indexMap.insert_or_assign(key, offset).second) Indexes.push_back(key);
        }
        if (!buf.ok()) {
            _indexMap.clear();
            Indexes.clear();
            logConfigTableError(fileName_ + ": bad index file (truncated)");
        }
    }
    RowPtr getRow(const K& key) {
        if (auto it = _dataMap.find(key); it != _dataMap.end()) return it->second;
        auto at = _indexMap.find(key);
        if (at == _indexMap.end()) return nullptr;
        ResetByteBuf(at->second);
        auto row = std::make_shared<Row>(*_buf);
        if (!_buf->ok()) {
            _buf->clearFailure();
            logConfigTableError(fileName_ + ": row at offset " + std::to_string(at->second) + " does not decode");
            return nullptr;
        }
        _dataMap[row->key()] = row;  // under the row's own key, as generated
        ResolveRow(*row);
        if (_dataMap.size() == _indexMap.size()) _buf.reset();
        return row;
    }

    std::string fileName_;
};

}  // namespace QmzCfg
