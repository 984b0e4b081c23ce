// SPDX-License-Identifier: GPL-3.0-or-later
// The library's exports, class factory, object counting and the COM rules
// every object of the library follows.

#include "service_test.h"

#include <inspectable.h>
#include <oleauto.h>

#include <thread>

namespace vantoli::tsf::host {
namespace {

// Drives the library through its COM surface: a class object is fetched for the service's class,
// objects are made from it, and can_unload shows whether a live object or a server lock still
// holds the library. References have to be released before each unload check, because one
// forgotten pointer changes the answer. The later tests reach the display attribute provider by
// querying the service, then follow it to the attribute info and its enumerator. Failing calls are
// mostly given an out pointer with a junk value, so that a null afterwards proves the call cleared
// it.
constexpr CLSID kClsid = {
    0x70a2cdbf, 0xc3c8, 0x4296, {0xad, 0xba, 0x89, 0x69, 0x6b, 0x99, 0x9b, 0x4d}};
constexpr GUID kUnderline = {
    0xc6d91c73, 0x3842, 0x44bd, {0xa2, 0x3d, 0xd5, 0xc0, 0x48, 0xf4, 0xaf, 0x1c}};

using ComServerTest = ServiceTest;

TEST_F(ComServerTest, ClassObjectOnlyForTheServiceClass) {
    // Starts as a non-null junk value: if the failing call left it alone, the null check below
    // would fail.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(host.get_class_object(IID_IUnknown, IID_IClassFactory, &out),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(host.get_class_object(kClsid, IID_IClassFactory, nullptr), E_POINTER);

    ComPtr<IClassFactory> factory;
    ASSERT_EQ(host.get_class_object(kClsid, IID_IClassFactory, factory.put_void()), S_OK);
    ComPtr<IUnknown> service;
    // Aggregation needs some non-null outer unknown, and the factory's own IUnknown serves. It is
    // a second reference to the factory, so it has to be released as well before the library can
    // unload.
    ComPtr<IUnknown> outer = factory.query<IUnknown>();
    out = reinterpret_cast<void*>(1);
    EXPECT_EQ(factory->CreateInstance(outer.get(), IID_IUnknown, &out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    // The class exists but the requested interface does not. An instance made for this call and
    // not destroyed would still be counted, and the last unload check would fail.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, service.put_void()), S_OK);
    EXPECT_FALSE(host.can_unload()) << "a live object keeps the library";
    // The references go one object at a time, so each check names what still holds the library:
    // first service and factory, then the factory alone, then nothing.
    service.reset();
    EXPECT_FALSE(host.can_unload()) << "the factory is an object too";
    outer.reset();
    factory.reset();
    EXPECT_TRUE(host.can_unload());
}

TEST_F(ComServerTest, LockServerKeepsTheLibrary) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(host.get_class_object(kClsid, IID_IClassFactory, factory.put_void()), S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    // With the factory gone no object is left, so the lock is the one thing that can keep the
    // library loaded.
    factory.reset();
    EXPECT_FALSE(host.can_unload());
    // The lock outlives the factory that took it: a newly fetched factory can undo it, so the
    // count belongs to the library and not to one factory object.
    ASSERT_EQ(host.get_class_object(kClsid, IID_IClassFactory, factory.put_void()), S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    factory.reset();
    EXPECT_TRUE(host.can_unload());
}

// The objects stay on their thread: none answers the marshaling or WinRT
// interfaces, or any other interface it does not implement.
void expect_only_own_interfaces(IUnknown* object) {
    for (const IID& iid :
         {__uuidof(IInspectable), __uuidof(IAgileObject), IID_IMarshal, IID_IPersist}) {
        // Set anew for each interface, so a null left by the previous round cannot pass for this
        // one's.
        void* out = reinterpret_cast<void*>(1);
        EXPECT_EQ(object->QueryInterface(iid, &out), E_NOINTERFACE);
        EXPECT_EQ(out, nullptr);
    }
    void* out = nullptr;
    EXPECT_EQ(object->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    EXPECT_EQ(object->QueryInterface(*static_cast<const IID*>(nullptr), &out), E_POINTER);
}

TEST_F(ComServerTest, EveryObjectAnswersOnlyItsOwnInterfaces) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(host.get_class_object(kClsid, IID_IClassFactory, factory.put_void()), S_OK);
    expect_only_own_interfaces(factory.get());
    ASSERT_EQ(host.create_service(), S_OK);
    expect_only_own_interfaces(host.service());
    for (const IID& iid : {IID_ITfTextInputProcessor, __uuidof(ITfTextInputProcessorEx),
                           IID_ITfKeyEventSink, IID_ITfCompositionSink, IID_ITfThreadMgrEventSink,
                           __uuidof(ITfDisplayAttributeProvider)}) {
        // Declared inside the loop, so the reference each successful query adds is released before
        // the next round.
        ComPtr<IUnknown> found;
        EXPECT_EQ(host.service()->QueryInterface(iid, found.put_void()), S_OK);
    }
    // copy adds a reference of its own to the service, which the temporary drops at the end of the
    // statement. The queried provider keeps another one until it is reset below.
    auto provider =
        ComPtr<ITfTextInputProcessorEx>::copy(host.service()).query<ITfDisplayAttributeProvider>();
    ComPtr<ITfDisplayAttributeInfo> info;
    ASSERT_EQ(provider->GetDisplayAttributeInfo(kUnderline, info.put()), S_OK);
    expect_only_own_interfaces(info.get());
    ComPtr<IEnumTfDisplayAttributeInfo> items;
    ASSERT_EQ(provider->EnumDisplayAttributeInfo(items.put()), S_OK);
    expect_only_own_interfaces(items.get());

    // Every pointer held here is a reference to a library object, so all four are dropped before
    // the host lets the service go. One left over would make can_unload false.
    info.reset();
    items.reset();
    provider.reset();
    factory.reset();
    host.release_all();
    EXPECT_TRUE(host.can_unload());
}

// A thread that lets the service go without deactivating it releases it at
// once: nothing of the thread's UI (its mouse hook) holds a reference to it.
TEST_F(ComServerTest, ServiceLetGoWithoutDeactivationIsReleased) {
    write_setting(L"Suggestions", 0);
    // Taken before the thread builds its own host, so an equal count at the end means everything
    // made there is gone again.
    const long before = g_live_host_objects.load();
    std::thread worker([] {
        TestHost other;
        // A failed ASSERT returns from the lambda, not from the test. The destructor of the
        // thread's host still runs and the join below still completes.
        ASSERT_EQ(other.activate(), S_OK);
        other.type("ka ");
        other.abandon();
        EXPECT_TRUE(other.can_unload()) << "nothing of the thread's UI holds the service";
    });
    // The counts are compared after the join, when the thread's host has been destroyed. Earlier
    // the two threads would race.
    worker.join();
    EXPECT_TRUE(host.can_unload());
    EXPECT_EQ(g_live_host_objects.load(), before) << "the service gave back the thread's objects";
}

class DisplayAttributeTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ASSERT_EQ(host.create_service(), S_OK);
        // The provider is an interface of the service itself, so the service has to be created
        // first. If the query fails, the fatal assertion in SetUp keeps the test body from running
        // with a null pointer.
        provider = ComPtr<ITfTextInputProcessorEx>::copy(host.service())
                       .query<ITfDisplayAttributeProvider>();
        ASSERT_TRUE(provider);
    }
    ComPtr<ITfDisplayAttributeProvider> provider;
};

TEST_F(DisplayAttributeTest, TheUnderlineIsADottedLineForInput) {
    ComPtr<ITfDisplayAttributeInfo> info;
    ASSERT_EQ(provider->GetDisplayAttributeInfo(kUnderline, info.put()), S_OK);
    GUID guid{};
    EXPECT_EQ(info->GetGUID(&guid), S_OK);
    EXPECT_EQ(guid, kUnderline);
    BSTR description = nullptr;
    ASSERT_EQ(info->GetDescription(&description), S_OK);
    // A BSTR carries its own length, which SysStringLen reads. The caller owns the returned string
    // and frees it.
    EXPECT_EQ(std::wstring(description, SysStringLen(description)), L"Vantoli: word being typed");
    SysFreeString(description);
    TF_DISPLAYATTRIBUTE attribute{};
    // Solid and bold are the opposite of what is expected, so the later checks pass only if the
    // call really overwrote both fields.
    attribute.lsStyle = TF_LS_SOLID;
    attribute.fBoldLine = TRUE;
    ASSERT_EQ(info->GetAttributeInfo(&attribute), S_OK);
    EXPECT_EQ(attribute.crText.type, TF_CT_NONE);
    EXPECT_EQ(attribute.crBk.type, TF_CT_NONE);
    EXPECT_EQ(attribute.lsStyle, TF_LS_DOT);
    EXPECT_FALSE(attribute.fBoldLine);
    EXPECT_EQ(attribute.crLine.type, TF_CT_NONE);
    EXPECT_EQ(attribute.bAttr, TF_ATTR_INPUT);
    EXPECT_EQ(info->GetAttributeInfo(nullptr), E_INVALIDARG);
    EXPECT_EQ(info->SetAttributeInfo(&attribute), S_OK);
    EXPECT_EQ(info->Reset(), S_OK);

    ComPtr<ITfDisplayAttributeInfo> other;
    // Any GUID other than the underline's would do here; the call must fail and leave the pointer
    // empty.
    EXPECT_EQ(provider->GetDisplayAttributeInfo(IID_IUnknown, other.put()), E_INVALIDARG);
    EXPECT_FALSE(other);
    EXPECT_EQ(provider->GetDisplayAttributeInfo(*static_cast<const GUID*>(nullptr), other.put()),
              E_INVALIDARG);
}

TEST_F(DisplayAttributeTest, TheEnumeratorHandsOutTheOneAttribute) {
    ComPtr<IEnumTfDisplayAttributeInfo> items;
    ASSERT_EQ(provider->EnumDisplayAttributeInfo(items.put()), S_OK);
    ITfDisplayAttributeInfo* got[3] = {};
    // 9 is neither of the expected counts, so a call that forgot to write it would be noticed.
    ULONG fetched = 9;
    // Three are asked for and one exists: S_FALSE with a count of 1, and the item in got[0].
    EXPECT_EQ(items->Next(3, got, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 1u);
    ASSERT_NE(got[0], nullptr);
    // Next hands over a reference with the pointer. Adopting it takes that reference without
    // adding one, so it is released exactly once.
    const auto first = ComPtr<ITfDisplayAttributeInfo>::adopt(got[0]);
    GUID guid{};
    EXPECT_EQ(first->GetGUID(&guid), S_OK);
    EXPECT_EQ(guid, kUnderline);
    EXPECT_EQ(items->Next(1, got, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(items->Next(1, nullptr, &fetched), E_INVALIDARG);

    ComPtr<IEnumTfDisplayAttributeInfo> clone;
    ASSERT_EQ(items->Clone(clone.put()), S_OK);
    // The original has already handed out its one item, so the clone starts at the end and returns
    // nothing. The count pointer may be null when one item is asked for.
    EXPECT_EQ(clone->Next(1, got, nullptr), S_FALSE) << "a clone keeps the position";
    EXPECT_EQ(items->Reset(), S_OK);
    EXPECT_EQ(items->Next(1, got, nullptr), S_OK);
    // The temporary releases the item at the end of the statement; without it the reference would
    // leak.
    ComPtr<ITfDisplayAttributeInfo>::adopt(got[0]);

    // Skip: the position becomes 1 for any non-zero target; S_FALSE past the item.
    EXPECT_EQ(items->Reset(), S_OK);
    EXPECT_EQ(items->Skip(0), S_OK);
    EXPECT_EQ(items->Next(1, got, nullptr), S_OK) << "skipping nothing keeps the item";
    ComPtr<ITfDisplayAttributeInfo>::adopt(got[0]);
    EXPECT_EQ(items->Reset(), S_OK);
    EXPECT_EQ(items->Skip(1), S_OK);
    // The position is already 1. Adding 0xFFFFFFFF in 32 bits would wrap to 0 and look like a
    // valid position, so the answer must be S_FALSE.
    EXPECT_EQ(items->Skip(0xFFFFFFFFu), S_FALSE);
    EXPECT_EQ(items->Reset(), S_OK);
    // From position 0 a skip of 2 runs past the single item: S_FALSE, with the position left at
    // the end, so the next call finds nothing.
    EXPECT_EQ(items->Skip(2), S_FALSE);
    EXPECT_EQ(items->Next(1, got, nullptr), S_FALSE);
}

}  // namespace
}  // namespace vantoli::tsf::host
