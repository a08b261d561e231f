// The stage of the store, and the two models that are filmed on it.

#include <algorithm>

#include "content/athletes/athlete_clips.h"
#include "content/figures/athlete.h"
#include "content/interface/store/store_layout.h"
#include "engine/base/clock.h"
#include "screens/store/camera_model.h"
#include "screens/store/model_girl.h"
#include "screens/store/model_man.h"
#include "screens/store/ui_store.h"

namespace tennis {
namespace {

constexpr float kFieldOfView = 22;
constexpr float kCameraDepth = 3;  // over the screen, under its cards and dialogs
constexpr float kDollyPerSecond = 7;
constexpr float kSwayRadiansPerSecond = 0.55f;
constexpr Vec2 kPodiumSize{1.4f, 1.4f * 110 / 260};  // metres
constexpr Surface kStage{
    .top = rgb(0x0a1a44), .bottom = rgb(0x16357a), .rim = rgb(0xa9ccff, 0.5f), .radius = 14, .shadow = 14};

struct Shot {
    Vec2 frame;     // metres that have to be in view
    float eyeLine;  // the height on the model of the picture's middle, in metres
    float turn;     // degrees away from facing the camera
    float sway;     // degrees to either side of that
};
constexpr Shot kFullLength{.frame = {1.42f, 2.52f}, .eyeLine = 0.96f, .turn = -24, .sway = 24};
constexpr Shot kCloseUp{.frame = {0.62f, 0.95f}, .eyeLine = 1.8f, .turn = 0, .sway = 28};

// The camera has to stay at the origin, because its picture hangs from it. So the set travels instead: the whole
// figure is shown while it walks and its head while it stands, slowly turning so that an item is seen from both sides.
class Dolly : public Component {
public:
    Handle<Camera_model> models;
    float aspect = 1;

    void onLateUpdate() override {
        Object& model = models->shownModel().object();
        const float wanted = model.require<ClipPlayer>().isPlaying("Walk") ? 0 : 1;
        closeness_ = glm::mix(closeness_, wanted, std::min(1.0f, kDollyPerSecond * clocks::realDelta()));
        seconds_ += clocks::realDelta();

        object().localPosition = glm::mix(placeFor(kFullLength), placeFor(kCloseUp), closeness_);
        models->object().localPosition = -model.localPosition;
        model.localRotation = fromEuler({0, glm::mix(headingFor(kFullLength), headingFor(kCloseUp), closeness_), 0});
    }

private:
    Vec3 placeFor(const Shot& shot) const {
        const float height = std::max(shot.frame.y, shot.frame.x / aspect);
        return {0, -shot.eyeLine, height / 2 / std::tan(glm::radians(kFieldOfView) / 2)};
    }

    float headingFor(const Shot& shot) const {
        return 180 + shot.turn + shot.sway * std::sin(seconds_ * kSwayRadiansPerSecond);
    }

    float closeness_ = 0;
    float seconds_ = 0;
};

template <class Model>
Model& addModel(Object& parent, std::string name, Sex sex) {
    Object& root = parent.addChild(std::move(name));
    Athlete& athlete = buildAthlete(root, {.sex = sex, .detail = Detail::Studio, .castsShadow = false});
    athlete.handBall->require<MeshRenderer>().setEnabled(false);
    addStoreClips(root, sex);

    auto& model = root.add<Model>();
    model.objectArmsAndLegs = athlete.part("ArmsAndLegs");
    model.objectClothes = athlete.part("Clothes");
    model.objectFace = athlete.part("Face");
    model.objectCap = athlete.part("Cap1");
    model.objectScarf = athlete.part("Cap2");
    model.objectRacket = athlete.part("Racket");
    return model;
}

model_man& addMan(Object& parent) {
    auto& man = addModel<model_man>(parent, "model_man", Sex::Male);
    const auto& athlete = man.object().require<Athlete>();
    man.objectClothesSleeve = athlete.part("ClothesSleeve");
    man.objectClothesNeck = athlete.part("ClothesNeck");
    man.objectRecyleNeck = athlete.part(kPlainNeckName);
    man.objectHair1 = athlete.part("Hair1");
    man.objectHair2 = athlete.part("Hair2");
    man.objectHair3 = athlete.part("Hair3");
    return man;
}

model_girl& addGirl(Object& parent) {
    auto& girl = addModel<model_girl>(parent, "model_girl", Sex::Female);
    girl.objectHair = girl.object().require<Athlete>().part("Braid");
    return girl;
}

void addStage(Object& root) {
    addPanel(root, "stage", stageBox(), kStage);
    addPicture(root, "spotlights", modelBox(), loadTexture("UI/Store/spotlights"));

    // The foot gives a close-up a straight edge to end on.
    const Box foot = stageBox().bottom(stageBox().size().y - modelBox().size().y - 1);
    addPanel(root, "edge", foot.top(1.5f), theme::flat(theme::kSky));
    addLabel(root, "hint", foot.inset(8, 0),
             {.text = "Tap an item to try it on", .size = 12, .font = theme::kMedium, .color = theme::kMist});
}

// A picture of a podium, drawn first so that the model stands on it.
void addPodium(Object& set) {
    Object& podium = set.addChild("Podium");
    podium.localScale = Vec3(kPodiumSize, 1);
    auto& renderer = podium.add<MeshRenderer>();
    renderer.mesh = unitQuad();
    renderer.material =
        makeMaterial({.mainTexture = loadTexture("UI/Store/podium"), .renderQueue = kOpaqueQueue - 1, .blended = true});
}

void addStudioLight(Object& set) {
    auto& light = set.add<Lighting>();
    light.sunDirection = glm::normalize(Vec3(-0.45f, 0.55f, -0.7f));
    light.sunColor = {0.86f, 0.78f, 0.68f};
    light.skyColor = {0.42f, 0.46f, 0.58f};
    light.groundColor = {0.26f, 0.30f, 0.44f};
}

Camera_model& addModels(Object& set) {
    auto& models = set.addChild("Models").add<Camera_model>();
    models.modelMan = addMan(models.object());
    models.modelGirl = addGirl(models.object());
    models.objectMan = models.modelMan->object();
    models.objectGirl = models.modelGirl->object();
    return models;
}

}  // namespace

void addShowroom(Object& root, UI_Store& store) {
    addStage(root);

    auto& camera = root.addChild(std::string(UI_Store::kCameraName)).add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.farPlane = 20;
    camera.depth = kCameraDepth;
    camera.cullingMask = 1u << kShowroomLayer;

    Object& set = root.addChild("Showroom");
    addStudioLight(set);
    addPodium(set);
    store.cameraModel = addModels(set);
    auto& dolly = set.add<Dolly>();
    dolly.models = store.cameraModel;
    dolly.aspect = modelBox().pixels.width / modelBox().pixels.height;
    set.setTreeLayer(kShowroomLayer);
}

void buildModelPicture(Object& root) {
    root.layer = kShowroomLayer;
    auto& picture = root.add<GUITexture>();
    picture.m_Color = GUITexture::kNeutralTint;
    picture.m_PixelInset = modelBox().pixels;
}

}  // namespace tennis
