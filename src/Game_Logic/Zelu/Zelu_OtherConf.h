#pragma once
// The guess map's configuration: section "MAIN" of a key=value text.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

class ConfFileReader;

class Zelu_OtherConf {
public:
    static constexpr const char* MAIN = "MAIN";
    static constexpr int kGroupCount = 20;  // groups of ten stages
    static constexpr int kGroupSize = 10;

    float m_fEnterGameDeley = 0;
    int m_iBossStage = 0;
    int m_iMapPointNum = 0;
    std::vector<int> m_iPointXArr;
    std::vector<int> m_iPointYArr;
    int m_iLoopCount = 0;
    std::array<std::vector<int>, kGroupCount> m_iLevelGroup;
    std::vector<int> m_iLoopList;

    static std::shared_ptr<Zelu_OtherConf> parseGameConfig(const std::string& path);
    void _parseGameConfig(const std::string& path);
    void parseText(std::string_view text);
    void parse(const ConfFileReader& reader);

    // Parts that are not whole numbers read 0; missing slots take the default.
    static std::vector<int> ParseRateStrInfo(std::string_view text, int length, int dfValue);

    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
    static engine::Vector3 CalculateCubicBezier4Point(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                      engine::Vector3 p3);

    // A map needs at least one point per page and a stage cycle of 1 to 200.
    bool valid() const;
    // Stage of level n (from 1); 0 without a cycle.
    int stageOf(int level) const;
};
