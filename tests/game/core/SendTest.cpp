/*
 * Exercises the message bus. A handler is registered under an identifier by its receiver's address
 * and its method, and SendMsg calls the handlers directly, in order of registration, before it
 * returns. Listeners append to a shared trace, so comparing the trace checks both who was called
 * and in what order. The tests cover changes made while a send is running, handlers that throw,
 * sends inside sends, and the scoped owners Subscription and SubscriptionSet, which end their
 * registrations when they die.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Send.h"
#include "core/Subscription.h"
#include "core/SubscriptionSet.h"
#include "game/GameFixture.h"

namespace {
// A receiver with switches that make it change the registrations from inside its own handler. The
// tests fill it by position, so the order of the fields matters.
struct Listener {
    std::vector<std::string>* trace = nullptr;
    std::string name;
    bool unregisterSelf = false;
    bool registerOther = false;
    Listener* other = nullptr;
    void OnGold(const Payload& p) {
        // Traced before any change below, with the payload size as proof of what arrived: "a:2"
        // means that a got two values.
        trace->push_back(name + ":" + std::to_string(p.size()));
        if (unregisterSelf) Send::UnregisterMsg<&Listener::OnGold>(SendType::GoldChange, this);
        if (registerOther && other)
            Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, other);
    }
    void OnOther(const Payload&) { trace->push_back(name + ":other"); }
};
}  // namespace

using SendTest = GameFixture;

// Sending to an identifier nobody listens to must not leave an empty list behind in the table.
TEST_F(SendTest, UnknownIdentifierDoesNothingAndAllocatesNoList) {
    Send::SendMsg(SendType::TimeUpdate);
    EXPECT_TRUE(Send::Instance().broadcastTable.empty());
}

// A registration is identified by receiver and method together, so repeating the pair adds
// nothing, and removing one method leaves the receiver's other one alone.
TEST_F(SendTest, DuplicateRegistrationDeliversOnceAndRemovalByReceiverAndMethod) {
    std::vector<std::string> trace;
    Listener a{&trace, "a"};
    Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, &a);
    Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, &a);
    Send::RegisterMsg<&Listener::OnOther>(SendType::GoldChange, &a);  // other method: kept
    Send::SendMsg(SendType::GoldChange, {SendValue(1.0), SendValue(2.0)});
    EXPECT_EQ(trace, (std::vector<std::string>{"a:2", "a:other"}));
    Send::UnregisterMsg<&Listener::OnGold>(SendType::GoldChange, &a);
    trace.clear();
    Send::SendMsg(SendType::GoldChange);  // the empty form
    EXPECT_EQ(trace, (std::vector<std::string>{"a:other"}));
    // The list stays even when empty.
    Send::UnregisterMsg<&Listener::OnOther>(SendType::GoldChange, &a);
    // count does not insert, unlike operator[], so it really shows that the list is still there.
    EXPECT_EQ(Send::Instance().broadcastTable.count(SendType::GoldChange), 1u);
}

// a removes itself and b adds c during the first send. That send still reaches b, not skipping it
// as the list changes, and leaves c out.
TEST_F(SendTest, ChangesDuringDispatchTakeEffectFromTheNextSend) {
    std::vector<std::string> trace;
    Listener c{&trace, "c"};
    Listener a{&trace, "a", true};
    Listener b{&trace, "b", false, true, &c};
    Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, &a);
    Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, &b);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:0", "b:0"}));
    trace.clear();
    Send::SendMsg(SendType::GoldChange);
    // a is gone and c has joined. b registers c again during this send, but the pair is already
    // known, so c is called once.
    EXPECT_EQ(trace, (std::vector<std::string>{"b:0", "c:0"}));
}

namespace {
// Unregisters (and "destroys") the next listener while the dispatch runs.
struct Killer {
    std::vector<std::string>* trace;
    Listener* victim = nullptr;
    void OnGold(const Payload&) {
        trace->push_back("killer");
        Send::UnregisterMsg<&Listener::OnGold>(SendType::GoldChange, victim);
        victim->trace = nullptr;  // a call now would crash
    }
};
struct Thrower {
    void OnGold(const Payload&) { throw std::runtime_error("boom"); }
};
}  // namespace

// Removal works at once, even in the middle of a send, while additions wait for the next one. This
// lets a receiver be destroyed by another handler.
TEST_F(SendTest, HandlerUnregisteredMidDispatchIsNotCalled) {
    std::vector<std::string> trace;
    Listener victim{&trace, "victim"};
    Listener after{&trace, "after"};
    Killer killer{&trace, &victim};
    Send::RegisterMsg<&Killer::OnGold>(SendType::GoldChange, &killer);
    Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, &victim);
    Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, &after);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(trace, (std::vector<std::string>{"killer", "after:0"}));
    // Gone for good, and registering it again works once the dispatch is over.
    victim.trace = &trace;
    // The killer has to go first, or the next send would trace it again and clear the victim's
    // trace pointer once more.
    Send::UnregisterMsg<&Killer::OnGold>(SendType::GoldChange, &killer);
    trace.clear();
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(trace, (std::vector<std::string>{"after:0"}));
    Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, &victim);
    trace.clear();
    Send::SendMsg(SendType::GoldChange);
    // Registering again puts the victim at the end of the list, behind the listener that once
    // followed it.
    EXPECT_EQ(trace, (std::vector<std::string>{"after:0", "victim:0"}));
}

// The thrower is registered first, so the trace of b proves that the send went on after the
// exception.
TEST_F(SendTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> trace;
    Thrower t;
    Listener b{&trace, "b"};
    Send::RegisterMsg<&Thrower::OnGold>(SendType::GoldChange, &t);
    Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, &b);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(trace, (std::vector<std::string>{"b:0"}));
    // The log names the identifier and carries the exception's own text.
    EXPECT_TRUE(log.Contains("exception in bus GoldChange: boom"));
}

namespace {
// Registers itself on construction and unregisters on destruction, through a member instead of
// explicit calls.
struct Window {
    explicit Window(std::vector<std::string>* t) : trace(t) {}
    std::vector<std::string>* trace;
    // Declared after trace, so trace is already set when the registration begins, and this member
    // is destroyed before it. The handler is bound to this object's address.
    Subscription gold = Subscription::Of<&Window::OnGold>(SendType::GoldChange, this);
    void OnGold(const Payload&) { trace->push_back("window"); }
};
// The same idea for several messages: one set holds them all, can be cleared and filled again, and
// unregisters what is left when it is destroyed.
struct Manager {
    std::vector<std::string>* trace;
    SubscriptionSet msgs;
    void InitMsg() {
        msgs.Add<&Manager::OnGold>(SendType::GoldChange, this);
        msgs.Add<&Manager::OnGold>(SendType::GoldChange, this);  // once only
        msgs.Add<&Manager::OnDiamond>(SendType::DiamondChange, this);
    }
    void ClearMsg() { msgs.Clear(); }
    void OnGold(const Payload&) { trace->push_back("mgr:gold"); }
    void OnDiamond(const Payload&) { trace->push_back("mgr:diamond"); }
};
}  // namespace

// A subscription ends with its owner, and moving it hands the registration over without a second
// one being made.
TEST_F(SendTest, ScopedSubscriptionEndsWithItsOwnerAndMovesWithoutReregistering) {
    std::vector<std::string> trace;
    auto w = std::make_unique<Window>(&trace);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(trace, (std::vector<std::string>{"window"}));
    // Destroying the window destroys its subscription, which takes the handler off the bus.
    w.reset();
    trace.clear();
    Send::SendMsg(SendType::GoldChange);  // nothing left to call into the freed window
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(Send::Instance().broadcastTable[SendType::GoldChange].entries.empty());

    // A moved subscription keeps the one registration; the moved-from one ends nothing.
    Window a(&trace);
    {
        // The handler still belongs to the window a, but its lifetime now follows held.
        Subscription held = std::move(a.gold);
        EXPECT_FALSE(a.gold.active());
        Send::SendMsg(SendType::GoldChange);
        EXPECT_EQ(trace, (std::vector<std::string>{"window"}));
    }
    trace.clear();
    // held died at the end of the block, so a gets nothing any more although it is still alive.
    Send::SendMsg(SendType::GoldChange);
    EXPECT_TRUE(trace.empty());
}

TEST_F(SendTest, ManagerInitMsgAndClearMsgOnASubscriptionSet) {
    std::vector<std::string> trace;
    {
        Manager m{&trace};
        m.InitMsg();
        // Three Add calls give two entries, as the repeated pair is ignored.
        EXPECT_EQ(m.msgs.size(), 2u);
        Send::SendMsg(SendType::GoldChange);
        Send::SendMsg(SendType::DiamondChange);
        EXPECT_EQ(trace, (std::vector<std::string>{"mgr:gold", "mgr:diamond"}));
        m.ClearMsg();
        trace.clear();
        Send::SendMsg(SendType::GoldChange);
        EXPECT_TRUE(trace.empty());
        // Filled again after the clear, so the manager leaves the block with live registrations.
        m.InitMsg();
    }  // dies registered: the set unregisters
    Send::SendMsg(SendType::GoldChange);
    Send::SendMsg(SendType::DiamondChange);
    EXPECT_TRUE(trace.empty());
}

// Here the bus dies first. Reset must cope with that and must not bring the bus back to life just
// to unregister, which is what HasInstance checks. The window's own destructor later runs without
// a bus as well.
TEST_F(SendTest, SubscriptionOutlivingTheBusIsHarmless) {
    std::vector<std::string> trace;
    Window w(&trace);
    eng::SingletonRegistry::DestroyAll();
    w.gold.Reset();
    EXPECT_FALSE(Send::HasInstance());
}

namespace {
// Sends a second message from inside a handler, with trace marks on either side of it.
struct Nested {
    std::vector<std::string>* trace;
    void Outer(const Payload&) {
        trace->push_back("outer-begin");
        Send::SendMsg(SendType::DiamondChange);
        trace->push_back("outer-end");
    }
    void Inner(const Payload&) { trace->push_back("inner"); }
};
}  // namespace

// The inner send finishes before the outer handler goes on, so "inner" stands between the two
// marks. Nothing is queued for later.
TEST_F(SendTest, NestedSendsAreDeliveredDepthFirst) {
    std::vector<std::string> trace;
    Nested n{&trace};
    Send::RegisterMsg<&Nested::Outer>(SendType::GoldChange, &n);
    Send::RegisterMsg<&Nested::Inner>(SendType::DiamondChange, &n);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer-begin", "inner", "outer-end"}));
}

// Packs one value of each kind and reads it back through the matching accessor.
TEST_F(SendTest, PayloadValuesReadBackByKind) {
    enum class Kind { A = 0, B = 7 };
    int token = 0;
    Payload p{SendValue(3),
              SendValue(int64_t{1} << 40),
              SendValue(2.5f),
              SendValue(1e20),
              SendValue(true),
              SendValue("txt"),
              SendValue(glm::vec3(1, 2, 3)),
              SendValue(Kind::B),
              SendValue::Object(&token)};
    EXPECT_EQ(p[0].AsInt(), 3);
    // 1 << 40 does not fit into 32 bits, so a detour through int would lose it.
    EXPECT_EQ(p[1].AsLong(), int64_t{1} << 40);
    EXPECT_FLOAT_EQ(p[2].AsFloat(), 2.5f);
    EXPECT_DOUBLE_EQ(p[3].AsDouble(), 1e20);
    EXPECT_TRUE(p[4].AsBool());
    EXPECT_EQ(p[5].AsString(), "txt");
    EXPECT_EQ(p[6].AsVec3(), glm::vec3(1, 2, 3));
    EXPECT_EQ(p[7].AsEnum<Kind>(), Kind::B);
    EXPECT_EQ(p[8].AsObject<int>(), &token);
    // An object value remembers the type it was stored with, and asking for another gives null
    // instead of a wrongly typed pointer.
    EXPECT_EQ(p[8].AsObject<float>(), nullptr);
    EXPECT_EQ(p[5].AsInt(), 0);  // a mismatched read is harmless
}

TEST(SendTypeNames, EveryIdentifierHasItsName) {
    EXPECT_STREQ(SendTypeName(SendType::TimeUpdate), "TimeUpdate");
    EXPECT_STREQ(SendTypeName(SendType::FreeTipsChange), "FreeTipsChange");
    // Pins the number itself: adding an identifier ahead of this one would shift it.
    EXPECT_EQ(static_cast<int>(SendType::RefreshSecondTime), 72);
    // Goes over the integers of the whole range, so a gap in the numbering or an identifier
    // without a name fails here.
    for (int i = kSendTypeMin; i <= kSendTypeMax; ++i)
        EXPECT_STRNE(SendTypeName(static_cast<SendType>(i)), "") << i;
}
