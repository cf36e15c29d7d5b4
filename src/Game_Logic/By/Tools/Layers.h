#pragma once
// The engine layer numbers the first fishing game draws its objects on.
class Layers {
public:
    Layers() = delete;

    static constexpr int Layer_Default = 0;
    static constexpr int Layer_TransparentFX = 1;
    static constexpr int Layer_Water = 4;
    static constexpr int Layer_UI = 5;
    static constexpr int Layer_Fish1 = 8;
    static constexpr int Layer_Fish2 = 9;
    static constexpr int Layer_Fish3 = 10;
    static constexpr int Layer_Gun = 11;
    static constexpr int Layer_BackGround = 15;
    static constexpr int Layer_GameUI = 16;
    static constexpr int Layer_Effect = 17;
    static constexpr int Layer_Support = 18;
    static constexpr int Layer_FishShot = 19;
    static constexpr int Layer_Fish4 = 20;
    static constexpr int Layer_Effect2 = 21;
    static constexpr int Layer_Wave = 22;
    static constexpr int Layer_GaintFish = 23;
    static constexpr int Layer_Chuansong = 24;
    static constexpr int Layer_MsgBox = 28;
    static constexpr int Layer_Loading = 30;
};
