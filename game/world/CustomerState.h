/*
 * Gives the steps of a visit fixed numbers and pairs each one with its text for code that reads
 * EnumTraits. CustomerView holds the couple's step and passes it to its figures, which can be in a
 * different step from the couple while they work through it.
 */
#pragma once
// Steps of a couple's visit; the group and each figure keep their own state of this type.
#include "refdata/EnumTraits.h"

// The numbers are not the route. CustomerView::MoveOn chooses the next step: ToWaiter (4) goes
// back to WaitQueue (3), and ToSelectClothes2 (8) jumps to ToMakeup (13) or, with no free make-up
// place, to ToPhoto (15).
enum class CustomerState {
    Idle = 0,
    ToGate = 1,
    ToQueue = 2,
    WaitQueue = 3,
    ToWaiter = 4,
    ToSofa = 5,
    WaitPhotoRoom = 6,
    ToSelectClothes1 = 7,
    ToSelectClothes2 = 8,
    ChangeClothes = 9,
    ToAnother = 10,
    WaitAnother = 11,
    EnjoyClothes = 12,
    ToMakeup = 13,
    Makeup = 14,
    ToPhoto = 15,
    Photo = 16,
    ToDining = 17,
    Dining = 18,
    ToGivenTips = 19,
    GivenTips = 20,
    Out = 21,
};

template <>
struct EnumTraits<CustomerState> {
    static constexpr std::string_view typeName = "CustomerState";
    // The array takes its size from this list, so nothing here reports an enumerator that was left
    // out; add the name and its value together with the enumerator.
    static constexpr std::array entries{
        EnumEntry<CustomerState>{"Idle", CustomerState::Idle},
        EnumEntry<CustomerState>{"ToGate", CustomerState::ToGate},
        EnumEntry<CustomerState>{"ToQueue", CustomerState::ToQueue},
        EnumEntry<CustomerState>{"WaitQueue", CustomerState::WaitQueue},
        EnumEntry<CustomerState>{"ToWaiter", CustomerState::ToWaiter},
        EnumEntry<CustomerState>{"ToSofa", CustomerState::ToSofa},
        EnumEntry<CustomerState>{"WaitPhotoRoom", CustomerState::WaitPhotoRoom},
        EnumEntry<CustomerState>{"ToSelectClothes1", CustomerState::ToSelectClothes1},
        EnumEntry<CustomerState>{"ToSelectClothes2", CustomerState::ToSelectClothes2},
        EnumEntry<CustomerState>{"ChangeClothes", CustomerState::ChangeClothes},
        EnumEntry<CustomerState>{"ToAnother", CustomerState::ToAnother},
        EnumEntry<CustomerState>{"WaitAnother", CustomerState::WaitAnother},
        EnumEntry<CustomerState>{"EnjoyClothes", CustomerState::EnjoyClothes},
        EnumEntry<CustomerState>{"ToMakeup", CustomerState::ToMakeup},
        EnumEntry<CustomerState>{"Makeup", CustomerState::Makeup},
        EnumEntry<CustomerState>{"ToPhoto", CustomerState::ToPhoto},
        EnumEntry<CustomerState>{"Photo", CustomerState::Photo},
        EnumEntry<CustomerState>{"ToDining", CustomerState::ToDining},
        EnumEntry<CustomerState>{"Dining", CustomerState::Dining},
        EnumEntry<CustomerState>{"ToGivenTips", CustomerState::ToGivenTips},
        EnumEntry<CustomerState>{"GivenTips", CustomerState::GivenTips},
        EnumEntry<CustomerState>{"Out", CustomerState::Out},
    };
};
