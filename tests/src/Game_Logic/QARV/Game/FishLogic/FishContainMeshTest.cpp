// The container's model tools and its start-up.
#include "FishFixture.h"

#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "PexaBase5/Video/RenderTexturePool.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace {

using namespace fishfixture;

// Adds to the shared table one recorded animation for type 1001 and a builder for the nested model
// it belongs to. The nodes are held through engine::Ref, so a node that has been destroyed reads
// as false and can be tested for.
class FishContainMesh : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        auto data = std::make_shared<QARV_FishAnimData>();
        data->iFishType = 1001;
        // Second action and frame must not be used.
        data->verties = {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}}}, {{{7, 7, 7}}}};
        data->uv = {{0, 0}, {1, 0}, {0, 1}};
        data->triangles = {0, 1, 2};
        QARV_FishAnimManage::m_dicFishAnimData[1001] = data;
    }
    void TearDown() override {
        // The dictionary is static and would otherwise carry this record into later tests.
        QARV_FishAnimManage::m_dicFishAnimData.clear();
        FishTest::TearDown();
    }
    // "model" > "1001" (outer, with a sibling-less extra child) > "1001" (inner).
    engine::SceneObject* pooledModel(bool withFilter) {
        auto* root = engine::SceneObject::create("model");
        outer = engine::SceneObject::create("1001", root->transform());
        // The position, scale, rotation and layer of the outer node all differ from those of the
        // inner one, so a rebuild that drops or swaps them is noticed.
        outer->transform()->setLocalPosition({1, 2, 3});
        outer->transform()->setLocalScale({2, 2, 2});
        outer->transform()->setLocalRotation(engine::Quaternion::euler(0, 90, 0));
        outer->setLayer(20);
        inner = engine::SceneObject::create("1001", outer->transform());
        inner->transform()->setLocalPosition({0, 0.5f, 0});
        inner->setLayer(21);
        extra = engine::SceneObject::create("fin", outer->transform());
        if (withFilter) inner->add<engine::MeshFilter>();
        auto* r = inner->add<engine::MeshRenderer>();
        material = std::make_shared<engine::Material>("Fish/Body");
        r->setSharedMaterials({material});
        // The tools are given just a key, so the model has to be in the game container's pool
        // under that key before AddMesh or ChangeMesh is called.
        game->ReturnGameObject("fish/model", root, false);
        return root;
    }
    engine::Ref<engine::SceneObject> outer, inner, extra;
    std::shared_ptr<engine::Material> material;
};

TEST_F(FishContainMesh, AddMeshPutsTheFirstFrameOnTheInnerNode) {
    pooledModel(true);
    engine::MeshFilter* filter = inner->get<engine::MeshFilter>();
    contain->AddMesh("fish/model", 1001);
    ASSERT_TRUE(filter->sharedMesh);
    const engine::Mesh& m = *filter->sharedMesh;
    ASSERT_EQ(m.vertices.size(), 3u);
    // Vertex 1 has x = 1 in the first frame, 9 in the second and does not exist in the second
    // action, so this value tells which frame was used.
    EXPECT_EQ(m.vertices[1].x, 1);
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(m.uv[0].size(), 3u);
    EXPECT_EQ(m.uv[0][2].y, 1);
    ASSERT_EQ(m.normals.size(), 3u);
    // The triangle runs (0,0,0), (1,0,0), (0,1,0); the cross product of its edges is (0,0,1),
    // hence a normal along +z at each vertex.
    for (const auto& n : m.normals) EXPECT_FLOAT_EQ(n.z, 1);
}

TEST_F(FishContainMesh, AddMeshLeavesGroupTypesMissingAssetsAndBareNodes) {
    QARV_FishConfigs configs;
    QARV_FishConfig c;
    c.id = 1001;
    c.isGroup = true;
    configs.fishConfigList.push_back(c);
    QARV_FishWorld::profiles = std::make_shared<QARV_FishProfiles>(configs);
    pooledModel(true);
    contain->AddMesh("fish/model", 1001);
    EXPECT_FALSE(inner->get<engine::MeshFilter>()->sharedMesh);
    // With the profiles gone the type is no longer a group, so the missing filter alone decides
    // the last case.
    QARV_FishWorld::profiles.reset();

    contain->AddMesh("fish/none", 1001);  // no asset: nothing happens
    // This call also points inner at the new node, which is the one the checks below read.
    pooledModel(false);
    contain->AddMesh("fish/model", 1001);
    EXPECT_EQ(inner->get<engine::MeshFilter>(), nullptr);
    EXPECT_TRUE(inner->get<engine::MeshRenderer>()->sharedMaterials().size() == 1);
}

TEST_F(FishContainMesh, ChangeMeshRebuildsBothNodes) {
    engine::SceneObject* root = pooledModel(false);
    contain->ChangeMesh("fish/model", 1001);
    EXPECT_FALSE(outer);  // destroyed at once
    EXPECT_FALSE(inner);
    engine::Transform* o = root->transform()->find("1001");
    ASSERT_NE(o, nullptr);
    // Local values are compared with those given in pooledModel, since the new outer node takes
    // the old one's place under the same parent.
    EXPECT_EQ(o->localPosition().y, 2);
    EXPECT_EQ(o->localScale().x, 2);
    EXPECT_NEAR(o->localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(o->sceneObject()->layer(), 20);
    ASSERT_TRUE(extra);
    // A child that is not part of the mesh pair must survive the destruction of its parent, so it
    // has to be moved to the new outer node first.
    EXPECT_EQ(extra->transform()->parent(), o);
    engine::Transform* i = o->find("1001");
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->localPosition().y, 0.5f);
    EXPECT_EQ(i->sceneObject()->layer(), 21);
    auto* f = i->sceneObject()->get<engine::MeshFilter>();
    // The model was built without a filter, so both the component and its mesh come from the
    // rebuild.
    ASSERT_TRUE(f && f->sharedMesh);
    EXPECT_EQ(f->sharedMesh->vertices.size(), 3u);
    EXPECT_EQ(f->sharedMesh->normals.size(), 3u);
    auto* r = i->sceneObject()->get<engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->sharedMaterials().size(), 1u);
    EXPECT_EQ(r->sharedMaterials()[0], material);
}

TEST_F(FishContainMesh, ChangeMeshWithoutFramesKeepsTheModel) {
    // Index 5 with three vertices makes the frame unusable. That has to be found out before the
    // old nodes are destroyed, or the model would be lost with nothing to replace it.
    QARV_FishAnimManage::m_dicFishAnimData[1001]->triangles = {0, 1, 5};  // beyond the vertices
    pooledModel(false);
    contain->ChangeMesh("fish/model", 1001);
    EXPECT_TRUE(outer);
    EXPECT_TRUE(inner);
}

TEST_F(FishContainMesh, StartUpReplacesTheRenderTexturePool) {
    RenderTexturePool* first = RenderTexturePool::Instance();
    ASSERT_NE(first, nullptr);
    // Taking a target and recycling it leaves one entry in the first pool. A count of 0 after Init
    // therefore shows a new pool, which comparing addresses could not, as an address may be used
    // again.
    std::shared_ptr<engine::RenderTarget> rt = first->Get(engine::RenderTargetDesc{});
    first->Recycle(rt);
    EXPECT_EQ(first->entryCount(), 1u);
    contain->Init();
    ASSERT_NE(RenderTexturePool::Instance(), nullptr);
    EXPECT_EQ(RenderTexturePool::Instance()->entryCount(), 0u);
    RenderTexturePool::Remove();
}

}  // namespace
