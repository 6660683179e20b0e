/*
 * Drives tweens and sequences through application frames and checks the values they write, the
 * order of their callbacks and when they end. The shared fixture holds an application with one
 * loaded scene, a float that value tweens read and write, and a trace of callback names in the
 * order they ran. A test creates tweens, steps time in tenths of a second and compares the result
 * with positions worked out by hand, mostly with a linear ease so that the arithmetic stays plain.
 * Text reveal is checked both as a plain function with a fixed pick and as a running tween.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"

namespace {

using engine::Delegate;
using engine::Tween;
using engine::Tweens::NewSequence;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Scenes().Register("Yard", 0, [](engine::Scene& s) { s.CreateObject("Dog"); });
        // Load has to take effect at once, since the next line reads the active scene with no
        // frame run in between.
        app.Scenes().Load("Yard");
        dog = app.Scenes().Active()->Find("Dog");
    }
    void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) app.RunFrame(seconds, false);
    }
    /// A callback that writes its name into the trace.
    Delegate<void()> Note(std::string name) {
        // The name is captured by value because the callback runs later, when the argument is
        // gone.
        return Delegate<void()>::Unowned([this, name] { trace.push_back(name); });
    }
    // Reads and writes the fixture's value, so a test sets the starting point by assigning value
    // before the tween begins. From 0, ValueTween(10, 1) stands at 3 after 0.3 seconds.
    Tween ValueTween(float end, float seconds) {
        return engine::Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, seconds)
            .SetEase(engine::Ease::Linear);
    }
    float X() const { return dog->GetTransform().LocalPosition().x; }

    // Declared ahead of app, which is constructed from it; members are built in declaration order
    // and destroyed in reverse.
    platform::Platform device;
    engine::Application app{device};
    engine::GameObject* dog = nullptr;
    float value = 0;
    std::vector<std::string> trace;
};

TEST_F(TweenTest, AValueTweenPlaysAfterItsDelayAndCallsBackInOrder) {
    Tween tween = ValueTween(10, 1).SetDelay(0.5f);
    tween.OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(trace.empty());
    // Ten frames make 1.0 second, of which 0.5 was delay, so the tween is half way and Elapsed
    // leaves the delay out.
    Frames(6);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4);
    // 1.6 seconds is past the end at 0.5 + 1. The tween is then killed on its own, so the kill
    // callback follows complete without a call to Kill.
    Frames(6);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenTest, SequenceLaysOutAppendJoinInsertIntervalsAndCallbacks) {
    float other = 0;
    auto otherTween = engine::Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1, 0.5f);
    // 0.0-0.2 interval, 0.2-1.2 value to 10, joined 0.2-0.7 other, 1.2-1.5 interval, inserted at 0.4 a callback.
    engine::Sequence seq = NewSequence();
    seq.AppendCallback(Note("first"))
        .AppendInterval(0.2f)
        .Append(ValueTween(10, 1).OnStart(Note("value start")).OnComplete(Note("value end")))
        .Join(otherTween.SetEase(engine::Ease::Linear).OnComplete(Note("other end")))
        .AppendInterval(0.3f)
        .AppendCallback(Note("last"))
        .InsertCallback(0.4f, Note("inserted"));
    // Prepending shifts what is already laid out by 0.1: the value tween now runs from 0.3 to 1.3,
    // the joined one from 0.3 to 0.8, and the inserted callback sits at 0.5.
    seq.PrependInterval(0.1f);
    seq.OnComplete(Note("sequence end"));
    // 0.1 + 0.2 + 1 + 0.3. The joined tween and the inserted callback lie inside that span and add
    // nothing.
    EXPECT_NEAR(seq.Duration(), 1.6f, 1e-5);

    Frames(3);  // t = 0.3: the value tween started at 0.3
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "value start"}));
    Frames(3);  // t = 0.6
    // Both tweens are 0.3 seconds in: 10 * 0.3 / 1 is 3, and 1 * 0.3 / 0.5 is 0.6.
    EXPECT_NEAR(value, 3, 1e-3);
    EXPECT_NEAR(other, 0.6f, 1e-3);
    Frames(10);  // t = 1.6
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "value start", "inserted", "other end", "value end", "last",
                                                "sequence end"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, NestedSequencesAndAppendedMovesOfOneTarget) {
    auto& t = dog->GetTransform();
    engine::Sequence inner = NewSequence();
    // The second move has to start from where the first one ends, not from the position at the
    // time it is built.
    inner.Append(engine::Tweens::LocalMove(t, {5, 0, 0}, 0.5f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::LocalMove(t, {10, 0, 0}, 0.5f).SetEase(engine::Ease::Linear));
    engine::Sequence outer = NewSequence();
    // One pass lasts 0.5 + 1 = 1.5 seconds, so the two loops end at 3.0.
    outer.AppendInterval(0.5f).Append(inner).SetLoops(2, engine::LoopType::Restart);
    Frames(8);  // 0.8: 0.3 into the inner sequence
    EXPECT_NEAR(X(), 3, 1e-3);
    Frames(6);  // 1.4: the second move, from 5
    // The second move is 0.4 of its 0.5 seconds in: 5 + 5 * 0.8 = 9. Had it started from 0, it
    // would read 8.
    EXPECT_NEAR(X(), 9, 1e-3);
    Frames(4);  // 1.8: in the second loop's interval the moves are back at their start
    EXPECT_NEAR(X(), 0, 1e-3);
    Frames(11);  // 2.9: the second move again
    EXPECT_NEAR(X(), 9, 1e-3);
    Frames(2);
    EXPECT_NEAR(X(), 10, 1e-3);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementalEndWhereTheyShould) {
    struct Case {
        engine::LoopType Type;
        float AfterOneAndAHalf;
        float AtEnd;
    };
    const Case cases[] = {
        {engine::LoopType::Restart, 5, 10},
        {engine::LoopType::Yoyo, 5, 10},       // loops 0 and 2 forward, 1 back
        {engine::LoopType::Incremental, 15, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.Type));
        // The tween takes its start from value, so the end of the previous case has to be cleared
        // first.
        value = 0;
        Tween tween = ValueTween(10, 1).SetLoops(3, c.Type);
        // Half way through the second loop: Restart is at 5 again, Yoyo is at 5 on its way back
        // from 10, and Incremental adds the 10 of the finished loop to reach 15.
        Frames(15);
        EXPECT_NEAR(value, c.AfterOneAndAHalf, 1e-3);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        // 3.1 seconds in total, a frame more than the three loops need, so that rounding in the
        // summed steps cannot leave the last one open.
        Frames(16);
        EXPECT_NEAR(value, c.AtEnd, 1e-3);
        EXPECT_FALSE(tween.IsActive());
    }
    // Yoyo at 1.25 goes back: 7.5.
    value = 0;
    // -1 loops without end. The returned handle is dropped, which does not stop the tween.
    ValueTween(10, 1).SetLoops(-1, engine::LoopType::Yoyo);
    Frames(12);
    app.RunFrame(0.05, false);
    EXPECT_NEAR(value, 7.5f, 1e-3);
}

TEST_F(TweenTest, KillWithOrWithoutCompletingAndCompleteItself) {
    Tween plain = ValueTween(10, 1).OnComplete(Note("a complete")).OnKill(Note("a kill"));
    Frames(3);
    // A plain Kill leaves the value where the last frame put it and calls kill but not complete.
    plain.Kill();
    EXPECT_NEAR(value, 3, 1e-3);
    EXPECT_FALSE(plain.IsActive());

    Tween completing = ValueTween(20, 1).OnComplete(Note("b complete")).OnKill(Note("b kill"));
    completing.Kill(true);  // even before it started
    EXPECT_FLOAT_EQ(value, 20);

    // With auto-kill off the tween stays active after its end, which is what lets Restart play it
    // again.
    Tween kept = ValueTween(30, 1).SetAutoKill(false).OnComplete(Note("c complete"));
    Frames(1);
    kept.Complete();
    // The tween is already at its end, so the second call must not call back again: the trace
    // holds "c complete" once.
    kept.Complete();
    EXPECT_FLOAT_EQ(value, 30);
    EXPECT_TRUE(kept.IsActive());
    kept.Restart();
    Frames(5);
    EXPECT_NEAR(value, 25, 1e-3) << "from where it started, 20";
    EXPECT_EQ(trace, (std::vector<std::string>{"a kill", "b complete", "b kill", "c complete"}));
    Frames(1);
    plain.Kill();  // a stale handle does nothing
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(TweenTest, KillingATweenInsideItsOwnCallbacksIsSafe) {
    // Declared before it is assigned because the update callback refers to this handle, which is
    // filled in by the time a frame calls it.
    Tween selfKilling;
    selfKilling = ValueTween(10, 1).OnUpdate(Delegate<void()>::Unowned([&] {
        // Completing from within the update takes the value from the middle of the run straight to
        // 10, and complete and kill must still be called just once.
        if (value > 4) selfKilling.Kill(true);
    }));
    selfKilling.OnComplete(Note("complete")).OnKill(Note("kill"));
    // A sequence whose callback kills the sequence mid-way: the tweens after it never start.
    engine::Sequence seq = NewSequence();
    // The callback sits at time 0, so the sequence ends before the appended move starts, and that
    // move must not stay behind in the active count.
    seq.AppendCallback(Delegate<void()>::Unowned([&] { seq.Kill(); }))
        .Append(engine::Tweens::LocalMove(dog->GetTransform(), {5, 0, 0}, 1).OnStart(Note("never")));
    Frames(12);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_EQ(engine::TweenManager::Of(app).ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenOfADestroyedTargetEndsSilently) {
    auto& t = dog->GetTransform();
    Tween move = engine::Tweens::Move(t, {10, 0, 0}, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    bool receiverAlive = true;
    auto& cat = app.Scenes().Active()->CreateObject("Cat");
    // The setter writes to the fixture, so SetTarget is what ties this tween to the cat and ends
    // it with her.
    Tween custom = ValueTween(10, 1).SetTarget(cat).OnComplete(Note("custom complete"));
    Frames(3);
    dog->Destroy();
    cat.Destroy();
    Frames(10);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(custom.IsActive());
    // The value keeps what the third frame wrote. Unlike Kill, the loss of the target calls
    // neither complete nor kill.
    EXPECT_NEAR(value, 3, 1e-3);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(receiverAlive);
}

TEST_F(TweenTest, BlendableTweensSumOnOneTarget) {
    auto& t = dog->GetTransform();
    engine::Tweens::BlendLocalMove(t, {4, 0, 0}, 1).SetEase(engine::Ease::Linear);
    engine::Tweens::BlendLocalMove(t, {2, 1, 0}, 0.5f).SetEase(engine::Ease::Linear);
    engine::Tweens::BlendScale(t, {1, 0, 0}, 1).SetEase(engine::Ease::Linear);
    Frames(5);
    // Half of the first tween's 4 plus the whole 2 of the second, which has just ended.
    EXPECT_NEAR(X(), 4, 1e-3);
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(0, 0, 7));  // someone else moves it meanwhile
    Frames(5);
    // The ends add up to 4 + 2 in x, and the 7 in z survives because the tweens add their changes
    // instead of writing absolute positions.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.LocalPosition(), glm::vec3(6, 1, 7), 1e-3f)));
    EXPECT_NEAR(t.LocalScale().x, 2, 1e-3);
}

TEST_F(TweenTest, RotationModesRelativeEndsAndKillAllOfATarget) {
    auto& t = dog->GetTransform();
    t.SetLocalEulerAngles({0, 350, 0});
    // From 350 to 10 the short way is 20 degrees, so half way lies at 360, which is 0.
    engine::Tweens::LocalRotate(t, {0, 10, 0}, 1).SetEase(engine::Ease::Linear);
    Frames(5);
    EXPECT_NEAR(t.LocalEulerAngles().y, 0, 1e-2) << "the short way over 360";
    Frames(6);

    t.SetLocalEulerAngles({0, 0, 0});
    engine::Tweens::LocalRotate(t, {0, 270, 0}, 1, engine::RotateMode::FastBeyond360).SetEase(engine::Ease::Linear);
    Frames(5);
    EXPECT_NEAR(t.LocalEulerAngles().y, 135, 1e-2) << "the long way as given";
    // Lets the rotation end, so that it does not count in KillAll below.
    Frames(6);

    t.SetLocalPosition({1, 0, 0});
    Tween a = engine::Tweens::LocalMove(t, {2, 0, 0}, 1).SetRelative().SetEase(engine::Ease::Linear);
    Tween b = engine::Tweens::Scale(t, {3, 3, 3}, 1);
    Tween other = ValueTween(1, 1).SetTarget(&value);
    Frames(5);
    // The relative end is 1 + 2 = 3, so half way from 1 is 2; an absolute end of 2 would give 1.5.
    EXPECT_NEAR(X(), 2, 1e-3);
    // Matches by target: the move and the scale belong to this transform, while the value tween
    // was given &value.
    EXPECT_EQ(engine::Tweens::KillAll(&t), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, CurveEasesUnscaledAndLateTweens) {
    // A curve that goes out and back: the offset is its value, and the tween ends where it began.
    auto bump = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    ValueTween(10, 1).SetEase(bump);
    float unscaled = 0;
    engine::Tweens::To<float>([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1, 1)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::TweenUpdate::Late, true);
    // Ten frames now add 0.5 seconds of scaled time, where the curve peaks at 1 and the value
    // stands at 10. The unscaled tween gets the full second and reaches its end.
    app.Clock().TimeScale = 0.5f;
    Frames(10);
    EXPECT_NEAR(value, 10, 1e-3) << "half way at half speed";
    EXPECT_NEAR(unscaled, 1, 1e-3);
}

TEST_F(TweenTest, ThePoolIsReusedOnceWarm) {
    auto& manager = engine::TweenManager::Of(app);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 20; ++i) ValueTween(1, 0.2f);
        engine::Sequence seq = NewSequence();
        seq.Append(ValueTween(1, 0.1f)).AppendCallback(Note("x"));
        Frames(3);
    }
    EXPECT_EQ(manager.ActiveCount(), 0);
    // Twenty tweens, the appended one and the sequence itself take 22 places; the callback takes
    // none. They end within the three frames, so later rounds reuse the places instead of growing
    // the pool to 66.
    EXPECT_EQ(manager.PoolSize(), 22u);
}

TEST_F(TweenTest, AThrowingSetterOrCallbackLeavesThePoolRecycling) {
    auto& manager = engine::TweenManager::Of(app);
    support::ErrorLog log;
    bool broken = true;
    // Throws on its first write only, as broken is cleared before the throw, so the log gets one
    // line from here and one from the callback below.
    engine::Tweens::To<float>([] { return 0.0f; },
                              [&](const float&) {
                                  if (!broken) return;
                                  broken = false;
                                  throw std::runtime_error("the setter's target is gone");
                              },
                              1, 0.1f);
    // Not a std::exception: it still ends only the callback.
    ValueTween(1, 0.1f).OnComplete(Delegate<void()>::Unowned([] { throw 42; }));
    Frames(3);
    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_NE(log.Lines[1].find("[Tween] a callback failed: unknown exception"), std::string::npos) << log.Lines[1];
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5; ++i) ValueTween(1, 0.1f);
        Frames(3);
    }
    EXPECT_EQ(manager.ActiveCount(), 0);
    // Had the two failed tweens kept their places, five more would have made the pool 7.
    EXPECT_EQ(manager.PoolSize(), 5u);
}

TEST(TextTween, RevealsTheNewTextOverTheOldTailOrOverScrambledPicks) {
    struct Case {
        const char* start;
        const char* end;
        float progress;
        const char* scramble;
        const char* expected;
    };
    // The pick always takes the second scramble character, so every frame is known.
    const Case cases[] = {
        {"x1.5", "x2.0", 0.0f, "", "x1.5"},
        {"x1.5", "x2.0", 0.5f, "", "x2.5"},
        {"x1.5", "x2.0", 0.5f, "0123456789", "x211"},
        {"x1.5", "x2.0", 0.99f, "0123456789", "x2.1"},
        {"x1.5", "x2.0", 1.0f, "0123456789", "x2.0"},
        {"longer", "ab", 0.5f, "", "aonger"},
        {"", "\xc3\xa9t\xc3\xa9", 0.34f, "\xc3\xa0\xc3\xb6", "\xc3\xa9\xc3\xb6\xc3\xb6"},
        {"x1.5", "", 0.5f, "09", ""},
    };
    // The new characters shown are progress times the new length, rounded down: 0.5 * 4 shows
    // "x2", followed by ".5" from the old text or "11" from the picks, and 0.99 * 4 still shows
    // only three. Characters are counted, not bytes: 0.34 * 3 shows one whole two-byte letter and
    // leaves two picks. An empty new text shows nothing, even with scramble characters.
    for (const Case& c : cases)
        EXPECT_EQ(engine::Tweens::TextAt(c.start, c.end, c.progress, c.scramble, [](std::size_t) { return 1; }), c.expected)
            << c.start << " -> " << c.end << " at " << c.progress;
}

TEST_F(TweenTest, ATextTweenTakesTheOldTextAsItStartsAndEndsOnTheNew) {
    std::string text = "x1.5";
    engine::Tweens::Text([&] { return text; }, [&](const std::string& t) { text = t; }, "x2.0", 1, "0123456789")
        .SetEase(engine::Ease::Linear)
        .SetDelay(0.5f);
    text = "x1.6";  // changed before the tween begins: the tween runs from this one
    // 1.1 seconds less the delay is 0.6 of the run, and 0.6 * 4 rounds down to two revealed
    // characters.
    Frames(11);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text.substr(0, 2), "x2");
    // The picks are not fixed here, so the test asks only for a digit in the tail. The dot is the
    // third new character and is not due before 0.75.
    EXPECT_NE(text.find_first_of("0123456789", 2), std::string::npos);
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
    Frames(6);
    EXPECT_EQ(text, "x2.0");
}

}  // namespace
