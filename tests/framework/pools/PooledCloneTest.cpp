#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "tests/framework/pools/PoolFixtures.h"
#include "tests/support/SceneScope.h"

using namespace poolfixtures;

namespace pooledclonetest {

TEST(PooledCloneTest, AKeySetOnATemplateAfterItWasBuiltGoesWithItsClones) {
    testsupport::SceneScope scope;
    Tracked& tmpl = MakeTemplate<Tracked>("Template");
    tmpl.SetKey("changed after building");
    Tracked& clone = SceneObject::Instantiate(tmpl);
    EXPECT_EQ(clone.Key(), std::optional<std::string>("changed after building"));
    EXPECT_EQ(tmpl.Key(), clone.Key());
}

}  // namespace pooledclonetest
