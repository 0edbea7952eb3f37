// Start-up of the ads manager: the wait for the remote configuration, the settings document,
// consent, the network choice by region and by the stall record, and the revenue phases.
#include <thread>

#include "ads_startup_fixture.h"

using namespace ads_test;

namespace {

// Each phase lasts 100 s on a high-end device, so the phases change at 100, 200 and 300 s of play
// time. The low-end times are not in the document and keep their default of 200 each.
const char* kPhases100 = R"({"TimeNoAds": 100, "TimeHighCPM": 100, "TimeMediumCPM": 100})";

// Returns the stretch from the first `first` to the next `last` after it, both included. When
// either is absent the list is empty, which then fails the caller's comparison.
std::vector<std::string> Between(const std::vector<std::string>& trace, const std::string& first,
                                 const std::string& last) {
  auto b = std::find(trace.begin(), trace.end(), first);
  auto e = std::find(b, trace.end(), last);
  if (b == trace.end() || e == trace.end()) return {};
  return {b, e + 1};
}

}  // namespace

TEST_F(AdsStartup, LogsEachStepInOrderAndStartsTheChosenBackend) {
  device->country_code = "ES";
  device->system_memory_mb = 3584;
  Build(std::string(kPhases100), {},
        [](AdsManager& a) { a.m_tagForChildDirectedTreatment = true; });
  ASSERT_TRUE(RunStartUp());
  // Two lines differ by one letter: "AdsInfo Retrieved" ends the step that reads the settings
  // document, "AdsInfo retrieved" opens the phase set-up after the network choice. The whole trace
  // is compared, so an extra or reordered line fails too.
  const std::vector<std::string> expected = {
      "Checking Firebase availability",
      "Retrieving AdsInfo",
      "AdsInfo Retrieved",
      "Consent info updated",
      "PrivacyOptionsRequirementStatus: NotRequired",
      "event ConsentProcessCompleted",
      "Can request Ads",
      "Country: ES, Region: NON_RUSSIA",
      "event RegionDetected NON_RUSSIA",
      "event AdNetworkSelected ADMOB",
      "Device memory: 3.5 GB",
      "AdsInfo retrieved",
      "Time between fullscreen ads: 30",
      "High-end device (Limit: 2GB)",
      "NoAds time. high-end: 100. low-end: 200",
      "HighCPM time. high-end: 100. low-end: 200",
      "MediumCPM time. high-end: 100. low-end: 200",
  };
  EXPECT_EQ(trace, expected);
  EXPECT_TRUE(consent->underAgeTagRecorded());
  EXPECT_EQ(ads->GetSelectedAdNetwork(), AdNetwork::ADMOB);
  EXPECT_EQ(backend->calls, std::vector<std::string>{"Initialize"});
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NO_ADS);
  // The time of the last full-screen ad starts one interval in the past, 0 - 30 = -30, so the
  // interval does not hold back the first ad of the run.
  EXPECT_FLOAT_EQ(ads->m_lastTimeFullScreenAdShown, -30.f);
}

TEST_F(AdsStartup, WaitsForTheRemoteConfigurationAtMostTenSecondsOfGameTime) {
  Build();
  // Build reports the remote configuration as ready, so that is taken back here before the first
  // frame has looked at it.
  firebase->isRemoteReady_ = false;
  world.RunFor(9.9);
  EXPECT_FALSE(Logged("Retrieving AdsInfo"));
  world.RunFor(0.6);
  EXPECT_TRUE(Logged("Retrieving AdsInfo"));
}

TEST_F(AdsStartup, ReadinessEndsTheWaitAtTheNextPoll) {
  Build();
  firebase->isRemoteReady_ = false;
  world.RunFor(2.0);
  firebase->isRemoteReady_ = true;
  // Setting the flag does nothing by itself: the manager sees it when it polls, and 0.51 s of game
  // time is enough to reach the next poll.
  EXPECT_FALSE(Logged("Retrieving AdsInfo"));
  world.RunFor(0.51);
  EXPECT_TRUE(Logged("Retrieving AdsInfo"));
}

TEST_F(AdsStartup, MalformedDocumentLeavesTheRunWithoutBackend) {
  // A text where a number belongs makes the whole document unusable, not just the one field:
  // start-up stops before consent is asked for, and AdsInfo keeps the values of a
  // default-constructed structure.
  Build(std::string(R"({"TimeNoAds": "soon"})"));
  RunFrames(150);  // more than the consent step's one-second polls
  EXPECT_FALSE(ads->IsAdsInfoRetrieved());
  EXPECT_FALSE(Logged("AdsInfo Retrieved"));
  EXPECT_FALSE(ads->IsAdNetworkSelected());
  EXPECT_FALSE(consent->underAgeTagRecorded() || Logged("Consent info updated"));
  EXPECT_EQ(ads->AdsInfo(), AdsManager::RemoteConfigStructure{});
  EXPECT_EQ(backend, nullptr);
}

TEST_F(AdsStartup, DocumentReplacesTheDefaultsAfterRemovingNegatives) {
  // The -5 under a lower-case key ends up as 0 in TimeNoAds, while the -1 for the time between ads
  // is kept as it is. The unknown key does not get the document rejected, and TimeHighCPM, which
  // is left out, stays at 100.
  Build(std::string(R"({"timenoads": -5, "TimeBetweenFullScreenAds": -1, "Extra": "x"})"));
  ASSERT_TRUE(RunStartUp());
  EXPECT_EQ(ads->AdsInfo().TimeNoAds, 0);
  EXPECT_FLOAT_EQ(ads->AdsInfo().TimeBetweenFullScreenAds, -1.f);
  EXPECT_EQ(ads->AdsInfo().TimeHighCPM, 100);
}

// ---------------------------------------------------------------- consent outcomes

struct ConsentCase {
  const char* name;
  const char* settings;
  // Checked against both the back-end and IsAdNetworkSelected: where consent ends the start-up, no
  // choice is made at all.
  bool backendCreated;
  bool completed;
  const char* line;  // a line the outcome must log, or ""
};

class ConsentOutcome : public AdsStartup, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentOutcome, DecidesWhetherAnyNetworkStarts) {
  const ConsentCase& c = GetParam();
  auto parsed = services::ConsentSettings::Parse(c.settings, "consent.json");
  ASSERT_TRUE(std::holds_alternative<services::ConsentSettings>(parsed));
  Build(std::nullopt, std::get<services::ConsentSettings>(parsed));
  // A fixed number of frames, as RunStartUp waits for a network choice that several of these cases
  // never reach.
  RunFrames(20);
  EXPECT_EQ(backend != nullptr, c.backendCreated);
  EXPECT_EQ(ads->IsAdNetworkSelected(), c.backendCreated);
  EXPECT_EQ(ads->IsConsentProcessCompleted(), c.completed);
  EXPECT_EQ(Logged("event ConsentProcessCompleted"), c.completed);
  if (*c.line) {
    EXPECT_TRUE(Logged(c.line)) << c.line;
  }
}

// Update errors differ by code: 2 leaves consent incomplete and starts nothing, while 3 completes
// the process and starts the back-end without consent. A failed form completes the process too,
// but no network starts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentOutcome,
    ::testing::Values(
        ConsentCase{"UpdateErrorTwoEndsEverything",
                    R"({"updateError": {"code": 2, "message": "internal"}})", false, false, ""},
        ConsentCase{"UpdateErrorThreeStartsWithoutConsent",
                    R"({"updateError": {"code": 3, "message": "misconfigured"}})", true, true,
                    "Error 3: Publishers misconfig. Initialize Ad System"},
        ConsentCase{"AdsMayNotBeRequested", R"({"canRequestAds": false})", false, true,
                    "Cannot request Ads"},
        ConsentCase{"GatheringFails",
                    R"({"formRequired": true, "dismissError": {"code": 1, "message": "gone"}})",
                    false, true, "Consent gathering failed: 1. Error msg:gone"},
        ConsentCase{"FormAnsweredThenAds", R"({"formRequired": true, "choice": "reject"})", true,
                    true, "Can request Ads"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsStartup, RequiredPrivacyOptionsEnableTheFormAgain) {
  services::ConsentSettings settings;
  settings.privacyOptions = services::PrivacyOptionsRequirementStatus::Required;
  // Error 7 for one load only, so the second attempt succeeds.
  settings.loadFormError = services::ConsentSettings::Failure{{7, "offline"}, 1};
  Build(std::nullopt, settings);
  ASSERT_TRUE(RunStartUp());
  EXPECT_TRUE(ads->IsUserUnderGDPR());
  EXPECT_TRUE(ads->IsConsentFormModificationEnabled());
  EXPECT_TRUE(Logged("event ConsentFormModificationEnabled"));
  ads->ShowConsentForm();
  // The result is not checked here: if the form never shows, Between finds no end line and returns
  // an empty list, and the comparison below fails.
  RunUntil([this] { return Logged("Consent form loaded. Showing form..."); });
  // The failed load is logged and tried again at once.
  EXPECT_EQ(
      Between(trace, "Loading Consent Form", "Consent form loaded. Showing form..."),
      (std::vector<std::string>{"Loading Consent Form",
                                "Error loading consent form. Error code: 7. Error msg:offline",
                                "Loading Consent Form", "Consent form loaded. Showing form..."}));
  EXPECT_EQ(consent->choice(), services::ConsentChoice::Accepted);
}

TEST_F(AdsStartup, ConsentAnswersComeFromAnotherThreadAndAreHandledOnTheMainLoop) {
  Build();
  const auto mainThread = std::this_thread::get_id();
  std::thread::id answeredOn, handledOn;
  // A second service of the same kind, used only to learn on which thread it answers; the manager
  // passes its own callback to the first one.
  services::DesktopConsentService probe;
  probe.UpdateConsentInformation({}, [&](auto) { answeredOn = std::this_thread::get_id(); });
  // Must come before `answeredOn` is read, because the callback writes it on another thread.
  probe.WaitForDeliveries();
  listeners.push_back(engine::ScopedConnection::Connect(
      AdsManager::OnConsentProcessCompleted, [&] { handledOn = std::this_thread::get_id(); }));
  ASSERT_TRUE(RunStartUp());
  EXPECT_NE(answeredOn, mainThread);
  EXPECT_EQ(handledOn, mainThread);
}

// ---------------------------------------------------------------- network choice

TEST_F(AdsStartup, RegionChoosesTheNetworkAndOnlyExactRuIsRussia) {
  for (auto [country, network] :
       {std::pair{"RU", AdNetwork::LEVELPLAY}, std::pair{"ru", AdNetwork::ADMOB},
        std::pair{"", AdNetwork::ADMOB}}) {
    SCOPED_TRACE(country);
    device->country_code = country;
    trace.clear();
    // Drops the pointer to the previous round's back-end. RunStartUp tests it to decide whether to
    // wait for an SDK, and the factory sets it again only when a network is started.
    backend = nullptr;
    // The rounds share one world, so the old root goes first and gets a frame to disappear before
    // Build adds the next one. In the first round `root` is still null.
    if (root) engine::GameObject::Destroy(root);
    world.Step();
    Build();
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(ads->GetSelectedAdNetwork(), network);
    if (std::string(country).empty()) {
      EXPECT_TRUE(Logged("Country: UNKNOWN, Region: NON_RUSSIA"));
    }
  }
}

TEST_F(AdsStartup, ForcedRegionOverridesTheDetectedOneButNotItsEvent) {
  device->country_code = "FR";
  Build(std::nullopt, {}, [](AdsManager& a) {
    a.m_forceDebugRegion = true;
    a.m_debugRegion = Region::RUSSIA;
  });
  ASSERT_TRUE(RunStartUp());
  EXPECT_TRUE(Logged("FORCED REGION: RUSSIA"));
  EXPECT_TRUE(Logged("event RegionDetected NON_RUSSIA"));
  EXPECT_EQ(ads->GetSelectedAdNetwork(), AdNetwork::LEVELPLAY);
}

TEST_F(AdsStartup, LevelPlayOrRussiaKeepsThePhaseAbsentAndThePlayTimeUnchanged) {
  engine::PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, 40);
  device->country_code = "RU";
  Build(std::string(kPhases100));
  ASSERT_TRUE(RunStartUp());
  world.RunFor(30);
  EXPECT_EQ(ads->CurrentAdPhase(), std::nullopt);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 40);
  EXPECT_TRUE(Logged("Device memory: 4 GB"));
  EXPECT_FALSE(Logged("AdsInfo retrieved"));  // the phase logs are for the other region only
}

struct StallCase {
  const char* name;
  int storedCount;
  // 1 moves the run to LevelPlay, 2 turns ads off, and another value such as 7 leaves the choice
  // to the region.
  int action;
  const char* country;
  std::optional<AdNetwork> network;
  const char* line;
};

class AfterAStall : public AdsStartup, public ::testing::WithParamInterface<StallCase> {};

TEST_P(AfterAStall, AppliesTheDocumentsAction) {
  const StallCase& c = GetParam();
  engine::PlayerPrefs::SetInt(SystemControlVNT::PP_ANR_AMOUNT, c.storedCount);
  device->country_code = c.country;
  // `configure` runs last in Build, so it can turn stall detection back on. The forced region acts
  // as a marker: its log line appears only if start-up gets as far as the region step.
  Build("{\"ActionWithANR\": " + std::to_string(c.action) + "}", {}, [](AdsManager& a) {
    a.m_detectANR = true;
    a.m_forceDebugRegion = true;
    a.m_debugRegion = Region::RUSSIA;
  });
  RunFrames(20);
  ASSERT_TRUE(ads->IsAdNetworkSelected());
  EXPECT_EQ(ads->GetSelectedAdNetwork(), c.network);
  EXPECT_TRUE(Logged(c.line)) << c.line;
  // Actions 1 and 2 settle the network before the region is looked at; 7 goes on to the region,
  // where the forced RUSSIA gives LEVELPLAY even for "US".
  EXPECT_EQ(Logged("FORCED REGION: RUSSIA"), c.action != 1 && c.action != 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfterAStall,
    ::testing::Values(StallCase{"ChangeToLevelPlaySkipsTheRegion", 2, 1, "RU", AdNetwork::LEVELPLAY,
                                "User experienced ANRs before, Ads will be served by LevelPlay"},
                      StallCase{"NoAds", 1, 2, "US", std::nullopt,
                                "User experienced ANRs before, Ads will be disabled"},
                      StallCase{"UnknownActionContinuesByRegion", 1, 7, "US", AdNetwork::LEVELPLAY,
                                "User experienced ANRs before, but Ads will continue normally"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsStartup, ChangeToLevelPlaySetsUpNoPhase) {
  engine::PlayerPrefs::SetInt(SystemControlVNT::PP_ANR_AMOUNT, 2);
  Build(std::string(R"({"ActionWithANR": 1})"), {}, [](AdsManager& a) { a.m_detectANR = true; });
  ASSERT_TRUE(RunStartUp());
  EXPECT_EQ(ads->CurrentAdPhase(), std::nullopt);
}

TEST_F(AdsStartup, NoAdsActionTurnsEveryFormatOffAndNoBannerIsEverRequested) {
  engine::PlayerPrefs::SetInt(SystemControlVNT::PP_ANR_AMOUNT, 1);
  Build(std::string(R"({"ActionWithANR": 2})"), {}, [](AdsManager& a) {
    a.m_detectANR = true;
    a.m_useAppOpenAd = a.m_useRewardedInterstitial = true;
    // Asked for before the first frame, so there is a wish on record that the no-ads action has to
    // clear.
    a.ShowBanner(false);
  });
  RunFrames(20);
  EXPECT_TRUE(Logged("event AdNetworkSelected none"));
  EXPECT_TRUE(Logged("AdsSystem could not be created, Ads will not be shown this session"));
  for (AdFormat f : kAllAdFormats) EXPECT_FALSE(ads->IsUsingAdFormat(f)) << ToString(f);
  EXPECT_EQ(ads->m_currentBanner, BannerType::NONE);
  ads->ShowBanner(true);
  EXPECT_EQ(backend, nullptr);
  EXPECT_FALSE(ads->ShouldShowBanner());
  EXPECT_FALSE(ads->IsRewardedAdLoaded());
}

// ---------------------------------------------------------------- phases

TEST_F(AdsStartup, AllTimesZeroOnAFreshInstallStartInTheLastPhaseWithoutTicking) {
  // With every length 0 the bounds are all 0, and a play time of 0 has already reached each of
  // them, so the run starts in NORMAL_CPM.
  Build(std::string(R"({"TimeNoAds": 0, "TimeHighCPM": 0, "TimeMediumCPM": 0})"));
  ASSERT_TRUE(RunStartUp());
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NORMAL_CPM);
  world.RunFor(25);
  // Passes when the key was never written or holds 0; both mean that the 25 s of play were not
  // counted.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(AdsManager::PLAYED_TIME_PPKEY) &&
               engine::PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY) != 0);
  // The phase found at start-up is set without raising the change event.
  EXPECT_FALSE(Logged("event AdPhaseChanged NORMAL_CPM"));
}

TEST_F(AdsStartup, InitialPhaseFollowsTheCumulativeBounds) {
  struct Case {
    int stored;
    const char* document;
    int memoryMB;
    AdPhase phase;
  };
  // The bounds add up. With TimeNoAds 0 and 100 for the other two they are 0, 100 and 200, so 99 s
  // is HIGH_CPM and 200 s is NORMAL_CPM. With kPhases100 they are 100, 200 and 300, so 299 s is
  // MEDIUM_CPM.
  const Case cases[] = {
      {0, R"({"TimeNoAds": 0})", 4096, AdPhase::HIGH_CPM},  // NO_ADS lasts 0 s
      {99, R"({"TimeNoAds": 0})", 4096, AdPhase::HIGH_CPM},
      {100, R"({"TimeNoAds": 0})", 4096, AdPhase::MEDIUM_CPM},
      {200, R"({"TimeNoAds": 0})", 4096, AdPhase::NORMAL_CPM},
      {99, kPhases100, 4096, AdPhase::NO_ADS},
      {100, kPhases100, 4096, AdPhase::HIGH_CPM},  // reaching a bound starts the phase
      {299, kPhases100, 4096, AdPhase::MEDIUM_CPM},
      // 2,047 MB is below the 2 GB limit: the low-end times (200 each) apply.
      {199, kPhases100, 2047, AdPhase::NO_ADS},
      {199, kPhases100, 2048, AdPhase::HIGH_CPM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " " + c.document + " " + std::to_string(c.memoryMB));
    if (root) engine::GameObject::Destroy(root);
    world.Step();
    backend = nullptr;
    trace.clear();
    engine::PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, c.stored);
    device->system_memory_mb = c.memoryMB;
    Build(std::string(c.document));
    ASSERT_TRUE(RunStartUp());
    EXPECT_EQ(ads->CurrentAdPhase(), c.phase);
    EXPECT_EQ(ads->IsLowMemoryDevice(), c.memoryMB < 2048);
    EXPECT_TRUE(
        Logged(c.memoryMB < 2048 ? "Low-end device (Limit: 2GB)" : "High-end device (Limit: 2GB)"));
  }
}

TEST_F(AdsStartup, PlayTimeMovesThroughThePhasesWithTheirLogAndEventOrder) {
  // 190 lies in HIGH_CPM, ten seconds short of the bound at 200.
  engine::PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, 190);
  Build(std::string(kPhases100));
  ASSERT_TRUE(RunStartUp());
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::HIGH_CPM);
  trace.clear();
  world.RunFor(10);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 200);
  // Here the event comes before the log line, the reverse of HIGH_CPM in the next test.
  EXPECT_EQ(trace, (std::vector<std::string>{"event AdPhaseChanged MEDIUM_CPM",
                                             "MediumCPM phase started"}));
  world.RunFor(100);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 300);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "event AdPhaseChanged MEDIUM_CPM", "MediumCPM phase started",
                       "event AdPhaseChanged NORMAL_CPM", "NormalCPM phase started"}));
  world.RunFor(30);  // the last phase stops the clock
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 300);
}

TEST_F(AdsStartup, HighCpmLogsBeforeItsEventAndBringsTheWantedBannerBack) {
  engine::PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, 90);
  Build(std::string(kPhases100));
  ASSERT_TRUE(RunStartUp());
  ads->ShowBanner(false);  // NO_ADS: only the wish is kept
  EXPECT_EQ(backend->calls, std::vector<std::string>{"Initialize"});
  trace.clear();
  world.RunFor(10);
  EXPECT_EQ(trace,
            (std::vector<std::string>{"HighCPM phase started", "event AdPhaseChanged HIGH_CPM"}));
  // The back-end gets the call without a second ShowBanner from the test: the phase change acts on
  // the kept wish.
  EXPECT_EQ(backend->calls, (std::vector<std::string>{"Initialize", "ShowBanner"}));
}

TEST_F(AdsStartup, ClockCountsGameTimeOnly) {
  engine::PlayerPrefs::SetInt(AdsManager::PLAYED_TIME_PPKEY, 0);
  Build(std::string(kPhases100));
  ASSERT_TRUE(RunStartUp());
  world.clock().paused = true;
  world.RunFor(30);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 0);
  world.clock().paused = false;
  world.RunFor(10.1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(AdsManager::PLAYED_TIME_PPKEY), 10);
}

// ---------------------------------------------------------------- low memory

TEST_F(AdsStartup, LowMemoryIsReportedOncePerRunWithMemoryRoundedHalfToEven) {
  // 3584 MB is 3.5 GB and rounds to 4, 2560 MB is 2.5 GB and rounds to 2, as ties go to the even
  // number; 2047 MB is just under 2 GB and rounds up to it.
  for (auto [memoryMB, reported] :
       {std::pair{3584, "4"}, std::pair{2560, "2"}, std::pair{2047, "2"}}) {
    SCOPED_TRACE(memoryMB);
    if (root) engine::GameObject::Destroy(root);
    world.Step();
    device->system_memory_mb = memoryMB;
    device->device_model = "Pixel Test";
    Build();
    world.Step();
    // The device's signal and the forced one both arrive, yet the list below must hold a single
    // event.
    engine::Device::current().LowMemory().Raise();
    ads->ForceLowMemoryEvent();
    EXPECT_EQ(EventsSent("low_memory"), std::vector<std::string>{std::string("memory=") + reported +
                                                                 ";model=Pixel Test;action=none;"});
  }
}
