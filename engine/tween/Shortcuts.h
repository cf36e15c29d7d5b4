#pragma once
// Tween shortcuts for scene and UI properties. Each sets the tween's target
// (the component it writes), so Tweens::kill(target) finds it and a destroyed
// object stops it quietly. Null components give a logged error and an empty
// pointer.
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class RectTransform;
class UiGroup;
class Graphic;
class Material;

// The rotation turns the shortest way per axis (Fast), or by the whole
// difference, more than 360 degrees when asked (Beyond360).
enum class RotateMode { Fast = 0, Beyond360 = 1 };

// A waypoint path: straight segments through the points.
class PathTweener : public Tweener {
public:
    PathTweener(Transform* transform, std::vector<Vector3> points, float duration, bool local);
    // The point at a fraction (0..1) of the path's length.
    Vector3 pathPoint(float percentage) const override;
    float pathLength() const override;
    void gotoWaypoint(int index, bool andPlay = false) override;
    const std::vector<Vector3>& points() const { return points_; }

private:
    void start();
    void write(float eased);

    Ref<Transform> transform_;
    bool local_;
    std::vector<Vector3> waypoints_;  // as given
    std::vector<Vector3> points_;     // start position, then the waypoints
    std::vector<float> cumulative_;
    int lastWaypoint_ = -1;
};

namespace tween {

std::shared_ptr<Tweener> move(Transform* t, Vector3 to, float duration);
std::shared_ptr<Tweener> moveX(Transform* t, float to, float duration);
std::shared_ptr<Tweener> moveY(Transform* t, float to, float duration);
std::shared_ptr<Tweener> moveZ(Transform* t, float to, float duration);
std::shared_ptr<Tweener> localMove(Transform* t, Vector3 to, float duration);
std::shared_ptr<Tweener> localMoveX(Transform* t, float to, float duration);
std::shared_ptr<Tweener> localMoveY(Transform* t, float to, float duration);
std::shared_ptr<Tweener> localMoveZ(Transform* t, float to, float duration);
std::shared_ptr<Tweener> scale(Transform* t, Vector3 to, float duration);
std::shared_ptr<Tweener> scale(Transform* t, float uniform, float duration);
std::shared_ptr<Tweener> rotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener> localRotate(Transform* t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener> rotateQuaternion(Transform* t, Quaternion to, float duration);
// Anchored position, no pixel snapping.
std::shared_ptr<Tweener> anchorPos(RectTransform* r, Vector2 to, float duration);
std::shared_ptr<Tweener> anchorPosX(RectTransform* r, float to, float duration);
std::shared_ptr<Tweener> anchorPosY(RectTransform* r, float to, float duration);
std::shared_ptr<Tweener> sizeDelta(RectTransform* r, Vector2 to, float duration);
// A group's alpha; a graphic's (image, label ...) colour alpha.
std::shared_ptr<Tweener> fade(UiGroup* g, float to, float duration);
std::shared_ptr<Tweener> fade(Graphic* g, float to, float duration);
std::shared_ptr<Tweener> color(Graphic* g, Color to, float duration);
// A material's float, colour or main-colour alpha, by property name.
std::shared_ptr<Tweener> materialFloat(Material* m, std::string_view property, float to, float duration);
std::shared_ptr<Tweener> materialColor(Material* m, std::string_view property, Color to, float duration);
std::shared_ptr<Tweener> fade(Material* m, float to, float duration);
// Swings the local position by `punch` and back, `vibrato` half-swings,
// `elasticity` (0..1) scaling the swings past the start; ends where it began.
std::shared_ptr<Tweener> punchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                       float elasticity = 1);
std::shared_ptr<Tweener> punchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                                    float elasticity = 1);
// Random offsets of up to `strength` per axis from the global Random (seed it
// for repeatable runs), `vibrato` per second, fading out when asked; ends at
// the start value.
std::shared_ptr<Tweener> shakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                    bool fadeOut = true);
std::shared_ptr<Tweener> shakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                       bool fadeOut = true);
// Moves to `to` while hopping `jumps` times `power` high (world y).
std::shared_ptr<Tweener> jump(Transform* t, Vector3 to, float power, int jumps, float duration);
std::shared_ptr<PathTweener> path(Transform* t, std::vector<Vector3> points, float duration, bool local = false);

}  // namespace tween
}  // namespace engine
