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

// A path through waypoints, starting at the transform's position when the
// tween starts:
// - Linear: straight segments; CatmullRom: a uniform Catmull-Rom curve through
//   every point (an open path's end tangents come from mirrored points, a
//   closed one's from its neighbours round the loop).
// - Closed: one more segment back to the start; reaching it is waypoint
//   points().size() - 1.
// - The eased fraction is a share of the path's length (constant speed along
//   the curve); curve lengths come from kSamplesPerSegment samples a segment.
// - Speed based: the duration given is units per second, and the duration
//   becomes length / speed when the tween starts (not inside sequences).
// - Orientation: ToPath turns the forward axis (z) along the path with `up`,
//   ToPath2D turns about z so that +x points along it; the direction is taken
//   lookAhead (a share of the length) ahead, or behind at an open path's end.
enum class PathType { Linear = 0, CatmullRom = 1 };
enum class PathOrient { None = 0, ToPath = 1, ToPath2D = 2 };

class PathTweener : public Tweener {
public:
    static constexpr int kSamplesPerSegment = 20;

    PathTweener(Transform* transform, std::vector<Vector3> points, float duration, bool local,
                PathType type = PathType::Linear);
    PathTweener& setClosed(bool on = true);
    PathTweener& setSpeedBased(bool on = true);
    PathTweener& setOrientation(PathOrient orient, float lookAhead = 0.01f, Vector3 up = {0, 1, 0});

    // The point at a share (0..1) of the path's length.
    Vector3 pathPoint(float percentage) const override;
    float pathLength() const override;
    void gotoWaypoint(int index, bool andPlay = false) override;
    // The start position, the waypoints, and the start again when closed.
    const std::vector<Vector3>& points() const { return points_; }
    int segmentCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }
    // The curve at parameter t (0..1) of one segment, not by length.
    Vector3 curvePoint(int segment, float t) const;
    PathType pathType() const { return type_; }
    bool closed() const { return closed_; }
    bool speedBased() const { return speedBased_; }
    PathOrient orientation() const { return orient_; }

private:
    void start();
    void write(float eased);
    void orient(Transform& t, float eased, Vector3 at);

    Ref<Transform> transform_;
    bool local_;
    PathType type_;
    bool closed_ = false;
    bool speedBased_ = false;
    float given_;  // the duration, or the speed when speed based
    PathOrient orient_ = PathOrient::None;
    float lookAhead_ = 0.01f;
    Vector3 up_{0, 1, 0};
    std::vector<Vector3> waypoints_;  // as given
    std::vector<Vector3> points_;
    std::vector<Vector3> samples_;    // along the curve, the points included
    std::vector<float> sampleAt_;     // length from the start to each sample
    std::vector<float> cumulative_;   // length from the start to each point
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
// the start value. Each offset's direction is the previous one reversed and
// then turned by up to `randomness` degrees (0..180) about a random axis: 0
// shakes back and forth on one line, 180 anywhere.
std::shared_ptr<Tweener> shakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                    float randomness = 90, bool fadeOut = true);
std::shared_ptr<Tweener> shakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                       float randomness = 90, bool fadeOut = true);
// Moves to `to` while hopping `jumps` times `power` high (world y).
std::shared_ptr<Tweener> jump(Transform* t, Vector3 to, float power, int jumps, float duration);
std::shared_ptr<PathTweener> path(Transform* t, std::vector<Vector3> points, float duration, bool local = false,
                                  PathType type = PathType::Linear);

}  // namespace tween
}  // namespace engine
