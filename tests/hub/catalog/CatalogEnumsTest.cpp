#include <gtest/gtest.h>

#include <string>

#include "hub/catalog/GameProvider.h"
#include "hub/catalog/Genres.h"

using hub::GameProvider;
using hub::Genres;

namespace {

template <typename E>
struct NameCase {
    E value;
    int number;
    std::string name;
};

template <typename E>
void ExpectNames(std::initializer_list<NameCase<E>> cases) {
    for (const NameCase<E>& c : cases) {
        EXPECT_EQ(static_cast<int>(c.value), c.number) << c.name;
        EXPECT_EQ(platform::ToString(c.value), c.name);
        EXPECT_EQ(platform::Parse<E>(c.name), c.value) << c.name;
    }
}

}  // namespace

TEST(CatalogEnumsTest, ProvidersByNameAndNumber) {
    ExpectNames<GameProvider>({{GameProvider::Unknown, 0, "Unknown"},
                               {GameProvider::Native, 1, "Native"},
                               {GameProvider::Playgama, 2, "Playgama"},
                               {GameProvider::Playhop, 3, "Playhop"}});
    EXPECT_EQ(platform::ToString(static_cast<GameProvider>(7)), "7");
}

TEST(CatalogEnumsTest, GenresByNameAndNumber) {
    ExpectNames<Genres>({{Genres::Unknown, 0, "Unknown"},
                         {Genres::Puzzle, 1, "Puzzle"},
                         {Genres::Match3, 2, "Match3"},
                         {Genres::Merge, 3, "Merge"},
                         {Genres::Brain, 4, "Brain"}});
}
