#include "Game_Logic/Base/Bs_PyLogic.h"

#include "PexaBase5/LogManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

// The counter and the entry count in front of the entries.
struct PyListCountsDef {
    static constexpr const char* recordName = "PyListCounts";
    int32_t iGetTimes = 0;
    int32_t iNum = 0;
    static constexpr auto fields() {
        return std::tuple{field("iGetTimes", &PyListCountsDef::iGetTimes), field("iNum", &PyListCountsDef::iNum)};
    }
};

}  // namespace

Bs_PyLogic* Bs_PyLogic::Instance() {
    if (Bs_PyLogic* self = _self.get()) return self;
    auto* holder = engine::SceneObject::create("PyLogic");
    holder->keepAcrossScenes();
    _self = holder->add<Bs_PyLogic>();
    return _self.get();
}

void Bs_PyLogic::Init(int32_t, ResultFunc result) {
    if (!IsNeedGetPy()) {
        try {
            if (result) result(true);
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("Bs_PyLogic.Init: ") + e.what());
        }
        return;
    }
    m_funResult = std::move(result);
    m_bGetPyOK = false;
    m_listPy.clear();
    GetPyList(m_funResult);
}

bool Bs_PyLogic::IsNeedGetPy() const {
    if (m_fLastGetPyTime > 0.0f && engine::Time::realtimeSinceStartup() - m_fLastGetPyTime < m_fPyCacheTime) return false;
    return m_listPy.empty();
}

void Bs_PyLogic::GetPyList(ResultFunc result) {
    m_funResult = std::move(result);
    m_bGetPyOK = false;
    m_bFetching = true;
    IHallHttpMessaging* http = IHallHttpMessaging::Current();
    if (!http) {
        LogManager::getInst()->LogError("GetPyList: no hall HTTP messaging");
        Report(false);
        return;
    }
    http->RegHandler(GET_PY_LIST_MSG, [](const HallHttpReply& reply) { HandleGetPyList(reply); });
    SendGetPyList(m_iGetTimes);
}

void Bs_PyLogic::SendGetPyList(int32_t iGetTimes) {
    IHallHttpMessaging* http = IHallHttpMessaging::Current();
    if (!http) return;
    GetPyListReq req;
    req.iGetTimes = iGetTimes;
    if (auto body = XConvert::ToByte(req)) http->SendUnsigned(GET_PY_LIST_MSG, *body);
}

void Bs_PyLogic::Report(bool ok) {
    if (Bs_PyLogic* self = _self.get()) self->m_bFetching = false;
    ResultFunc result = m_funResult;  // the callback may start the next fetch
    try {
        if (result) result(ok);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("Bs_PyLogic result: ") + e.what());
    }
}

void Bs_PyLogic::HandleGetPyList(const HallHttpReply& reply) {
    if (IHallHttpMessaging* http = IHallHttpMessaging::Current()) http->DropHandler(GET_PY_LIST_MSG);
    Bs_PyLogic* self = _self.get();
    if (!self) return;
    if (reply.bError || reply.bytes.size() < 4) {
        Report(false);
        return;
    }
    if (!reply.bSecure) {
        if (!s_bAcceptPlainHttpList) {
            LogManager::getInst()->LogError("HandleGetPyList: proxy list not fetched over https, refused");
            Report(false);
            return;
        }
        LogManager::getInst()->LogWarning("HandleGetPyList: proxy list fetched over plain http");
    }
    const auto& b = reply.bytes;
    const int32_t result = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    if (result == 0 || !self->GetPySucceed(b, 4)) {
        m_listPy.clear();
        Report(false);
    }
}

bool Bs_PyLogic::GetPySucceed(const std::vector<uint8_t>& bytes, int32_t iOffset) {
    int32_t pos = iOffset;
    if (int64_t(bytes.size()) - pos < 8) {
        LogManager::getInst()->LogError("HandleGetPyList: reply too short for its counts");
        return false;
    }
    auto counts = XConvert::ToObject<PyListCountsDef>(bytes, pos);
    if (!counts) return false;
    auto entries = XConvert::ToObjectList<PyEntryDef>(bytes, pos, counts->iNum);
    if (!entries) {
        LogManager::getInst()->LogError("HandleGetPyList: malformed proxy list: " + entries.error());
        return false;
    }
    m_iGetTimes = counts->iGetTimes;
    m_listPy.clear();
    for (const auto& e : *entries) m_listPy.push_back({e.szIP.text(), e.iPort});
    const int n = int(m_listPy.size());
    for (int i = 0; i < n; ++i) PyInfo::sp(m_listPy[size_t(i)], m_listPy[size_t(engine::Random::range(0, n))]);
    m_bGetPyOK = true;
    m_fLastGetPyTime = engine::Time::realtimeSinceStartup();
    return true;
}

void Bs_PyLogic::onUpdate() {
    if (!m_bFetching || !m_bGetPyOK) return;
    m_bFetching = false;
    Report(!m_listPy.empty());
}

std::optional<std::pair<std::string, std::string>> Bs_PyLogic::GetPyInfo() {
    if (m_listPy.empty()) return std::nullopt;
    return std::make_pair(m_listPy.front().szIP, std::to_string(m_listPy.front().iPort));
}

void Bs_PyLogic::PyFailed() {
    if (!m_listPy.empty()) m_listPy.erase(m_listPy.begin());
}
