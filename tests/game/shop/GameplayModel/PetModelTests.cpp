/*
 * Checks that the gameplay PetModel starts from a network record, keeps its later health and power
 * changes to itself, and announces them through OnDataChange. One counter runs through the whole
 * test, so each expected count builds on the steps before it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/shop/GameplayModel/PetModel.h"

namespace {

using game::shop::GameplayModel::PetModel;

std::shared_ptr<game::net::Models::PetModel> Record(int power, int health) {
    auto record = std::make_shared<game::net::Models::PetModel>();
    record->AttackPower = power;
    record->Health = health;
    return record;
}

TEST(GameplayPetModelTest, ChangesAreAnnouncedOnceEachAndNeverReachTheRecord) {
    auto record = Record(3, 5);
    PetModel pet(record, false);
    EXPECT_EQ(pet.Health(), 5);
    EXPECT_EQ(pet.Damage(), 3);
    EXPECT_FALSE(pet.IsSummonPet());
    int changes = 0;
    auto token = pet.OnDataChange.Subscribe([&] { ++changes; });
    pet.SetHealth(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pet.Health(), 0);
    EXPECT_EQ(record->Health, 5);
    pet.SetPower(7);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(record->AttackPower, 3);

    // A newer record with the values already shown still announces a change; none is ignored.
    pet.ReAsignPetModelRes(Record(7, 0));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(pet.PetModelRes()->AttackPower, 7);
    // A null record is refused: nothing is announced and the previous record stays.
    pet.ReAsignPetModelRes(nullptr);
    EXPECT_EQ(changes, 3);
    EXPECT_NE(pet.PetModelRes(), nullptr);

    pet.OnDataChange.Unsubscribe(token);
    pet.RaiseReloadDataEvent();
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(PetModel(Record(1, 1), true).IsSummonPet());
    // Without a record the pet reads as 0 health.
    EXPECT_EQ(PetModel(nullptr, false).Health(), 0);
}

} // namespace
