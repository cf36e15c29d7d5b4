#pragma once
// Moves for the Vyq bonus board's pieces: straight flights, vertical slides
// and travel along a track sampled from a cubic curve. Every move is a tween
// listed in playingTween until it ends, so the script can stop them all.
#include <memory>
#include <vector>

#include "Game_Logic/Utils/Bezier.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

class Vyq_Bonus_UI : public engine::Component {
public:
    using Done = engine::lua::Callback<void()>;

    Utilities::Bezier myBezier;
    std::vector<engine::Vector3> _trackPoint;
    int pointCount = 50;
    float moveInterval1 = 0;
    float moveInterval2 = 0;
    bool _playing = false;
    std::vector<std::shared_ptr<engine::Tween>> playingTween;
    engine::Ease easetype = engine::Ease::Linear;

    void onUpdate() override;

    static void ParseChildRayCast(engine::Transform* root, bool raycastFlag);
    void SetPos(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
    // Fewer than two points cannot be sampled; logged and the track is left as it was.
    void initTrackPoint();
    void StopAllTween(bool clear);
    void playRectMoveToDestination(engine::RectTransform* obj, engine::Vector3 startPos, engine::Vector3 endPos,
                                   float duration, engine::Ease easeType, Done onComplete);
    void playTransformMoveToDestination(engine::Transform* obj, engine::Vector3 startPos, engine::Vector3 endPos,
                                        float duration, engine::Ease easeType, Done onComplete);
    void playVecticalMoveTransform(engine::Transform* obj, float start, float end, float duration, Done onComplete);
    void playVecticalMoveAnimation(engine::RectTransform* obj, float start, float end, float duration,
                                   Done onComplete);
    void BeginMoveBezTrans(engine::Transform* fromTarget, engine::Ease bezEaseType, float duration, Done onFinish);
    void BeginMoveBezRect(engine::RectTransform* fromTarget, engine::Ease bezEaseType, float duration, Done onFinish);
    // The stepping walk along the track, one point per frame at most.
    void MoveBezObj(engine::Transform* target, Done onFinish);

    // Where a travel with progress s stands on an n-point track.
    struct TrackStep {
        float q = 0;
        int lastIndex = 0;
        int nextIndex = 0;
        float lastRatio = 0;
        float nextRatio = 0;
        float ratio = 0;
    };
    static TrackStep trackStep(float s, int n);

private:
    void moveToDestination(engine::Transform* obj, engine::Vector3 startPos, engine::Vector3 endPos, float duration,
                           engine::Ease easeType, Done onComplete);
    void run(const std::shared_ptr<engine::Tween>& tw, Done onDone, std::function<void()> beforeDone = {});
    void beginMoveBez(engine::Transform* target, engine::Ease ease, float duration, Done onFinish);

    struct Walk {
        engine::Ref<engine::Transform> target;
        Done onFinish;
        std::vector<engine::Vector3> track;
        size_t used = 0;
        float interval = 0;
        float step = 0;
        float start = 0;
    };
    std::unique_ptr<Walk> walk_;
    int overCount_ = 0;
};

// Gives every board icon the one shared layout each time it is shown.
class Vyq_Icon : public engine::Component {
public:
    using EnableCallback = engine::lua::Callback<void(engine::SceneObject*)>;

    engine::Ref<engine::RectTransform> rect;
    static engine::Vector2 size;
    static engine::Vector2 anchorMax;
    static engine::Vector2 anchorMin;
    static engine::Vector2 pivot;
    static engine::Vector3 localScale;
    static engine::Vector2 anchoredPosition;
    static EnableCallback onEnableCallback;

    void onCreate() override;
    void onEnable() override;
};

struct Vyq_Grid_Data {
    int levelIndex = 0;
    int posIndex = 0;
    engine::Ref<engine::SceneObject> obj;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> btn;
    std::vector<engine::Ref<engine::SceneObject>> effect;
    engine::Ref<engine::SceneObject> upArrow;
    engine::Ref<engine::SceneObject> downArrow;
    engine::Ref<engine::SceneObject> textObj;
    engine::Ref<engine::Label> text;
};

struct Vyq_LevelGrid_Data {
    int levelIndex = 0;
    engine::Ref<engine::SceneObject> obj;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SceneObject> glow_effet;
    engine::Ref<engine::Label> text_a;
    engine::Ref<engine::Label> text_b;
};
