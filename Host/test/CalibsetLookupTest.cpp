#include "host/Calibset.h"

#include <gtest/gtest.h>

using namespace host;

namespace
{

Calibset ThreeObjects()
{
    Calibset set;
    set.Add(Object::Of("A", 1, 10));
    set.Add(Object::Of("B", 2, 20));
    set.Add(Object::Of("C", 2, 30));
    return set;
}

// Tests and the host's own answers change `objects` directly; every lookup must still see the
// list as it stands.
TEST(CalibsetLookup, FollowsTheListAsItIsChangedInPlace)
{
    Calibset set = ThreeObjects();
    ASSERT_NE(set.Find("B"), nullptr);
    EXPECT_EQ(set.FindById(2), &set.objects[1]) << "of two objects with one id, the first";

    set.objects[0].name = "Z";
    set.objects[1].id = 7;
    EXPECT_EQ(set.Find("A"), nullptr);
    EXPECT_EQ(set.Find("Z"), &set.objects[0]);
    EXPECT_EQ(set.FindById(7), &set.objects[1]);
    EXPECT_EQ(set.FindById(2), &set.objects[2]);

    set.objects.erase(set.objects.begin());
    EXPECT_EQ(set.Find("Z"), nullptr);
    EXPECT_EQ(set.Find("C"), &set.objects[1]);
    set.objects.push_back(Object::Of("D", 4, 40));
    EXPECT_EQ(set.FindById(4), &set.objects[2]);
    EXPECT_THROW(set.Add(Object::Of("D", 5, 50)), std::invalid_argument);
}

TEST(CalibsetLookup, ACopyFindsItsOwnObjects)
{
    const Calibset original = ThreeObjects();
    ASSERT_NE(original.Find("A"), nullptr);
    Calibset copy = original;
    EXPECT_EQ(copy.Find("A"), &copy.objects[0]);
    EXPECT_EQ(copy.FindById(1), &copy.objects[0]);
}

} // namespace
