// The fixed-offset shapes of the string generators in all eight orientations.

#include <gtest/gtest.h>

#include "engine/tactics/string_tests.h"
#include "prepared_choice.h"
#include "support/board_fixture.h"
#include "symmetry.h"

using namespace rules;
using choicetest::mapAt;
using choicetest::transformed;

TEST(ShapePoints, Placeholder) { SUCCEED(); }
