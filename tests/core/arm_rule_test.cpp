// SPDX-License-Identifier: GPL-3.0-or-later
// The makers' arm rule, shape by shape, on hand-worked numbers.
#include "core/arm_rule.h"

#include "core/shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dilatany {
namespace {

catalogue::ArmConstant Constant(double C, catalogue::LoopRule loop = catalogue::LoopRule::TwoLBends)
{
    catalogue::ArmConstant c;
    c.material = "ppr";
    c.maker = "m";
    c.C = C;
    c.loop = loop;
    return c;
}

// PP-R 40 × 5.5 between 10 °C and 70 °C.
ArmRuleInputs Riser(Shape shape)
{
    ArmRuleInputs in;
    in.shape = shape;
    in.D = 40;
    in.alpha = 0.00015;
    in.tw = 70;
    in.tm = 10;
    return in;
}

TEST(ArmRule, the_riser_l_bend_holds_the_short_leg_to_the_long_legs_expansion)
{
    ArmRuleInputs in = Riser(Shape::LBend);
    in.L1 = 6000;
    in.L2 = 1200;
    const catalogue::ArmConstant c = Constant(30);
    const ArmRuleResult r = ApplyArmRule(in, c);
    ASSERT_EQ(r.legs.size(), 2u);
    // ΔL1 = 6 000 · 0.00015 · 60 = 54 mm; L2 ≥ 30·√(40·54) ≈ 1 394 mm.
    EXPECT_EQ(r.legs[0].leg, Quantity::L2);
    EXPECT_NEAR(r.legs[0].expansion, 54.0, 1e-9);
    EXPECT_NEAR(r.legs[0].minimum, 1394.27, 0.01);
    EXPECT_FALSE(r.legs[0].passes());
    // ΔL2 = 10.8 mm; L1 ≥ 30·√(40·10.8) ≈ 624 mm.
    EXPECT_EQ(r.legs[1].leg, Quantity::L1);
    EXPECT_NEAR(r.legs[1].minimum, 623.54, 0.01);
    EXPECT_TRUE(r.legs[1].passes());
    EXPECT_FALSE(r.passes());
    EXPECT_EQ(r.constant, &c);
}

TEST(ArmRule, a_leg_exactly_at_its_minimum_passes_and_cooling_counts_as_warming)
{
    ArmRuleInputs in = Riser(Shape::LBend);
    in.tw = 10;
    in.tm = 70; // the pipe shortens by as much as it would lengthen
    in.L1 = 6000;
    in.L2 = MinimumArm(30, 40, LengthChange(6000, 0.00015, 10, 70));
    const ArmRuleResult r = ApplyArmRule(in, Constant(30));
    EXPECT_TRUE(r.legs[0].passes());
    EXPECT_TRUE(r.passes());
}

TEST(ArmRule, the_z_bend_holds_its_offset_to_both_runs_expansion)
{
    ArmRuleInputs in = Riser(Shape::ZBend);
    in.L1 = 5000;
    in.L2 = 2000;
    in.L3 = 3000;
    const ArmRuleResult r = ApplyArmRule(in, Constant(20));
    ASSERT_EQ(r.legs.size(), 1u);
    EXPECT_EQ(r.legs[0].leg, Quantity::L2);
    // ΔL = 8 000 · 0.00015 · 60 = 72 mm; 20·√(40·72) ≈ 1 073 mm.
    EXPECT_NEAR(r.legs[0].expansion, 72.0, 1e-9);
    EXPECT_NEAR(r.legs[0].minimum, 20 * std::sqrt(40.0 * 72.0), 1e-9);
    EXPECT_TRUE(r.passes());
}

TEST(ArmRule, the_u_loop_follows_the_makers_loop_rule)
{
    ArmRuleInputs in = Riser(Shape::ULoop);
    in.Lf = 20000; // ΔL = 180 mm, C·√(D·ΔL) = 12·√7 200 ≈ 1 018 mm
    in.L2 = 500;
    in.L3 = 250;
    const double whole = 12 * std::sqrt(40.0 * 180.0);

    const ArmRuleResult two = ApplyArmRule(in, Constant(12));
    ASSERT_EQ(two.legs.size(), 1u);
    EXPECT_EQ(two.legs[0].leg, Quantity::L2);
    EXPECT_NEAR(two.legs[0].minimum, whole, 1e-9);
    EXPECT_FALSE(two.passes());

    const ArmRuleResult five = ApplyArmRule(in, Constant(12, catalogue::LoopRule::FiveL1));
    ASSERT_EQ(five.legs.size(), 2u);
    EXPECT_EQ(five.legs[0].leg, Quantity::L2);
    EXPECT_NEAR(five.legs[0].minimum, whole * 2 / 5, 1e-9);
    EXPECT_EQ(five.legs[1].leg, Quantity::L3);
    EXPECT_NEAR(five.legs[1].minimum, whole / 5, 1e-9);
    EXPECT_TRUE(five.legs[0].passes()); // 500 ≥ 407
    EXPECT_TRUE(five.legs[1].passes()); // 250 ≥ 204
}

TEST(ArmRule, reads_its_inputs_from_a_checks_si_inputs_in_millimetres)
{
    const std::vector<TraceValue> used{{"D", 0.04},        {"s", 0.0055}, {"L1", 6.0}, {"L2", 1.2},
                                       {"alpha", 0.00015}, {"tw", 70},    {"tm", 10}};
    const ArmRuleInputs in = ArmRuleInputsFrom(Shape::LBend, used);
    EXPECT_EQ(in.shape, Shape::LBend);
    EXPECT_DOUBLE_EQ(in.D, 40);
    EXPECT_DOUBLE_EQ(in.L1, 6000);
    EXPECT_DOUBLE_EQ(in.L2, 1200);
    EXPECT_EQ(in.alpha, 0.00015);
    EXPECT_EQ(in.tw, 70);
    EXPECT_EQ(in.tm, 10);
}

// Every shape's module holds some leg to the rule, under either loop rule,
// and only legs the shape has boxes for, each at its own length.
TEST(ArmRule, every_shape_holds_its_own_legs_to_the_rule)
{
    for (const ShapeDescription &shape : Shapes()) {
        for (const catalogue::LoopRule loop : {catalogue::LoopRule::TwoLBends, catalogue::LoopRule::FiveL1}) {
            SCOPED_TRACE(std::string(shape.key) + (loop == catalogue::LoopRule::FiveL1 ? " five" : " two"));
            ArmRuleInputs in = Riser(shape.shape);
            in.L1 = 1000;
            in.L2 = 2000;
            in.L3 = 3000;
            in.Lf = 4000;
            const ArmRuleResult r = ApplyArmRule(in, Constant(20, loop));
            ASSERT_FALSE(r.legs.empty());
            for (const ArmLeg &leg : r.legs) {
                EXPECT_NE(FindFieldByKey(shape.shape, QuantityKey(leg.leg)), nullptr) << QuantityKey(leg.leg);
                EXPECT_EQ(leg.length, leg.leg == Quantity::L1 ? 1000 : leg.leg == Quantity::L2 ? 2000 : 3000);
                EXPECT_GT(leg.expansion, 0);
                EXPECT_GT(leg.minimum, 0);
            }
        }
    }
}

} // namespace
} // namespace dilatany
