#pragma once
// A World holding the analytics manager and the remote configuration manager over fake
// services, and a picture download the test answers by hand.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/analytics/firebase_manager.h"
#include "game/analytics/remote_config_manager.h"
#include "tests/game/analytics/fake_services.h"

namespace analytics_test {

class PictureRequests {
 public:
  std::vector<std::string> urls;

  RemoteConfigManager::PictureRequest Requester() {
    return [this](std::string url, const std::atomic<bool>*) {
      urls.push_back(std::move(url));
      promises_.emplace_back();
      return promises_.back().get_future();
    };
  }
  void Answer(services::PictureDownload download) {
    promises_.back().set_value(std::move(download));
  }

 private:
  std::vector<std::promise<services::PictureDownload>> promises_;
};

inline services::PictureDownload GoodPicture() {
  services::PictureDownload picture;
  picture.error = services::DownloadError::None;
  picture.bytes = {0x89, 'P', 'N', 'G'};  // the prepared picture the download hands back
  picture.width = 64;
  picture.height = 32;
  return picture;
}

inline services::PictureDownload FailedPicture(services::DownloadError error) {
  services::PictureDownload picture;
  picture.error = error;
  picture.http_status = error == services::DownloadError::Protocol ? 404 : 0;
  picture.message = "picture not there";
  return picture;
}

struct AnalyticsScene {
  PictureRequests pictures;  // outlives the World: a waiting routine holds its future
  engine::World world;
  engine::GameObject* root = engine::GameObject::Create("Managers");

  FirebaseManager* firebase = root->AddComponent<FirebaseManager>();
  std::shared_ptr<FakeAnalytics::State> analytics = Install(*firebase);

  RemoteConfigManager* remote = root->AddComponent<RemoteConfigManager>();
  std::shared_ptr<FakeRemoteConfig::State> config = Install(*remote);

  std::shared_ptr<FakeAnalytics::State> Install(FirebaseManager& manager) {
    auto service = std::make_unique<FakeAnalytics>();
    auto state = service->state;
    manager.analytics = std::move(service);
    return state;
  }
  std::shared_ptr<FakeRemoteConfig::State> Install(RemoteConfigManager& manager) {
    auto service = std::make_unique<FakeRemoteConfig>();
    auto state = service->state;
    manager.remoteConfig = std::move(service);
    manager.requestPicture = pictures.Requester();
    return state;
  }

  // First frame (Start asks for the check), then the worker answers, then the frame that
  // hands the answer over.
  void MakeAnalyticsReady() {
    world.Step();
    analytics->Complete(services::DependencyStatus::Available);
    world.Step();
  }
  void CompleteFetch(services::FetchStatus status) {
    config->Complete({status, status == services::FetchStatus::Completed ? "" : "no server"});
    world.Step();
  }
};

struct AnalyticsFixture : ::testing::Test, AnalyticsScene {};

}  // namespace analytics_test
