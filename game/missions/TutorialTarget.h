#pragma once
// Places in the shop the tutorial points the camera and the spotlight at.
enum class TutorialTarget { WeddingUnlockMarker, SuitUnlockMarker, PhotoFloor0 };
