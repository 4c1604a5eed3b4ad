#pragma once

#include "engine/content/asset.h"
#include "engine/scene/object_list.h"
#include "game/prelude.h"

namespace engine {
class Camera;
struct Sprite;
}  // namespace engine

class GroupSpawner;

namespace BaseMonoManager {

/// The crosshair of the city modes: it locks on to the nearest target in the middle of the view and tells the
/// GameManager. It also marks where the mission's goals are.
class SecoundUi : public Component {
public:
    Vec2 Arear{0.8f};                 ///< The share of the view outside the lock box, half of it on each side.
    Ref<SceneObject> areaImg;         ///< The box's frame: two horizontal bars, then two vertical ones.
    float crosshairsVerPos = 0;       ///< Pixels from the screen's centre; the aim ray goes along.
    float crosshairsHorPos = 0;       ///< The same for the crosshair alone.
    float crosshairsFollowDis = 50;   ///< Only what is nearer to the hero can be locked ...
    float mechFollowDis = 50;         ///< ... or than this while it rides the mech, whose gun every hero can aim.
    List<Ref<SceneObject>> mechOnly;  ///< What of the sight a hero without a gun sees only in the mech.

    Ref<SceneObject> kuangTrans;       ///< Its children are the markers, each with an image and a label.
    List<Asset<Sprite>> localSgin;     ///< A marker at the screen's edge, and one on its object.
    Vec3 posOF{0};                     ///< From an object to its marker.
    Ref<GroupSpawner> bornEnemyGroup;  ///< The squad that gets markers from the start.
    ObjectList _enemptyListC;          ///< That squad's own list.
    Ref<SceneObject> tartgetPos;       ///< One more object that does.

    void SetArea(Vec2 area);
    /// Gives the markers to the squad on that object.
    void trackSquad(Ref<SceneObject> squad);
    /// Shows the markers for a few seconds.
    void ShowUIOutLine();
    void HiedUIOutLine();

    static void describe(Description<SecoundUi>& d);

private:
    void onFirstRun() override;
    void onFrame() override;

    void castAimRay(const Camera& camera);
    Ref<SceneObject> nearestCandidate(const Camera& camera, const SceneObject& hero) const;
    bool isCandidate(const SceneObject& target, const Camera& camera) const;
    void placeCrosshair();

    /// True if it found one.
    bool dropFirstRemovedMember();
    void drawMarkers(const Camera& camera, const SceneObject& hero) const;
    /// False for a goal too near to mark, which leaves the marker as it was.
    bool placeMarker(SceneObject& marker, const SceneObject& goal, const Camera& camera, const SceneObject& hero) const;

    Vec3 outPoint{0};
    Ref<SceneObject> oldDis;  ///< This frame's target.
};

}  // namespace BaseMonoManager

using BaseMonoManager::SecoundUi;
