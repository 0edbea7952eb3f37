/*
 * Tests fetching a promotional picture over HTTP, reading its declared size and deciding which
 * addresses may be opened. The fixture runs a local server with one route per situation: good
 * pictures, misleading content, bodies that are too large and a reply that is held back. A
 * download passes through the address check, the transfer with its size limit, the header check
 * and finally decoding, scaling and encoding as PNG; each failure case names the error and part of
 * the message it expects.
 */
#include "services/download/picture_download.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "services/download/openable_address.h"
#include "services/download/picture_header.h"
#include "tests/services/blocking_gate.h"
#include "tests/services/loopback_server.h"
#include "tests/services/peak_memory.h"
#include "tests/services/test_pictures.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using services_test::BlockingGate;
using services_test::LoopbackServer;

// 5,242,880 bytes, above the limit of 4,194,304 that the expected error messages mention.
constexpr std::size_t kFiveMiB = 5u << 20;
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="3">)"
                             R"(<rect width="4" height="3" fill="#3a7"/></svg>)";

class PictureDownloadTest : public ::testing::Test {
 protected:
  PictureDownloadTest() : png_(services_test::Png(3, 2)) {
    auto& s = server_.server();
    s.Get("/promo.png", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(png_, "image/png");
    });
    s.Get("/big.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(services_test::Png(4000, 2000), "image/png");
    });
    s.Get("/promo.svg", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kSvg, "image/svg+xml");
    });
    s.Get("/bomb.png", [this](const httplib::Request&, httplib::Response& res) {
      std::string bomb = png_;  // same file, header claiming 100000 x 100000 pixels
      // The PNG header stores the width at byte 16 and the height at byte 20, each as four bytes
      // with the highest first; 0x000186A0 is 100,000. Decoded at four bytes a pixel this would
      // need about 40 GB, so the size has to be refused before decoding.
      const char huge[4] = {0x00, 0x01, static_cast<char>(0x86), static_cast<char>(0xA0)};
      bomb.replace(16, 4, huge, 4);
      bomb.replace(20, 4, huge, 4);
      res.set_content(bomb, "image/png");
    });
    s.Get("/page", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html><body>Not here</body></html>", "text/html");
    });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("", "image/png");
    });
    s.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
      // set_content announces the full length, so unlike the chunked route below this one tells
      // the client the size before the body.
      res.set_content(std::string(kFiveMiB, 'x'), "image/png");
    });
    s.Get("/huge-chunked.png", [](const httplib::Request&, httplib::Response& res) {
      // No announced length: the limit has to be enforced while the bytes arrive.
      res.set_chunked_content_provider("image/png",
                                       [](std::size_t offset, httplib::DataSink& sink) {
                                         if (offset >= kFiveMiB) {
                                           sink.done();
                                           return true;
                                         }
                                         const std::string chunk(64 * 1024, 'x');
                                         // Passing on the result of write ends the transfer when
                                         // the client hangs up at its limit. A client that kept
                                         // reading would get 80 chunks of 64 KiB.
                                         return sink.write(chunk.data(), chunk.size());
                                       });
    });
    s.Get("/slow.png", [this](const httplib::Request&, httplib::Response& res) {
      gate_.Hold();
      res.set_content(png_, "image/png");
    });
  }
  ~PictureDownloadTest() override {
    // Release comes before Stop, so a handler still held by the gate can finish at once instead of
    // sitting out its ten-second limit.
    gate_.Release();
    server_.Stop();
  }

  std::string png_;
  BlockingGate gate_;
  // Declared last and so destroyed first: the handlers use the picture and the gate, which must
  // outlive the server.
  LoopbackServer server_;
};

// What comes back is the picture as the button shows it: decoded once, scaled down to 512
// pixels on its longest side, and encoded again as a small PNG.
TEST_F(PictureDownloadTest, AcceptsPngPicturesScaledOnceToTheirShownSize) {
  struct Case {
    std::string path;
    int width, height;
  };
  // The large picture shrinks by 512 / 4000 = 0.128, which turns 2000 rows into 256. The small one
  // keeps its 3 x 2 size, as pictures are never enlarged.
  for (const auto& c : std::vector<Case>{{"/promo.png", 3, 2}, {"/big.png", 512, 256}}) {
    SCOPED_TRACE(c.path);
    const services_test::PeakMemory memory;
    auto future = StartPictureDownload(server_.Url(c.path));
    ASSERT_EQ(future.wait_for(10s), std::future_status::ready);
    const auto result = future.get();
    ASSERT_TRUE(result.ok()) << result.message;
    // One decoded copy of 4000 x 2000 pixels at four bytes each is about 31 MiB, so the bound
    // leaves room for a few copies. The server runs in the same process, so its own work counts
    // too.
    EXPECT_LT(memory.Growth(), 150u << 20);
    EXPECT_EQ(result.http_status, 200);
    EXPECT_EQ(result.width, c.width);
    EXPECT_EQ(result.height, c.height);
    // Reads the size back from the returned bytes, so the reported width and height cannot differ
    // from the picture itself.
    const auto header = ReadDeclaredSize(result.bytes);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->format, PictureFormat::Png);
    EXPECT_EQ(header->width, c.width);
    EXPECT_EQ(header->height, c.height);
  }
}

TEST_F(PictureDownloadTest, FailuresAreToldApart) {
  struct Case {
    std::string url;
    DownloadError error;
    std::string fragment;
  };
  const std::vector<Case> cases = {
      {server_.Url("/missing.png"), DownloadError::Protocol, "HTTP 404"},
      {server_.Url("/huge.png"), DownloadError::TooLarge, "larger than 4194304 bytes"},
      {server_.Url("/huge-chunked.png"), DownloadError::TooLarge, "larger than 4194304 bytes"},
      {server_.Url("/page"), DownloadError::NotAPicture, "not a PNG or JPEG picture"},
      {server_.Url("/promo.svg"), DownloadError::NotAPicture, "not a PNG or JPEG picture"},
      {server_.Url("/empty"), DownloadError::NotAPicture, "empty response"},
      {server_.Url("/bomb.png"), DownloadError::NotAPicture, "declares 100000x100000"},
      {services_test::UnreachableUrl("/promo.png"), DownloadError::Network, "unreachable"},
      {"file:///etc/hostname", DownloadError::Network, "not an http(s) address"},
  };
  // An HTTP error status counts as Protocol, while a server that cannot be reached and an address
  // with another scheme both count as Network. The empty reply is labelled image/png, so the
  // content type alone does not make it a picture.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const auto result = DownloadPicture(c.url);
    EXPECT_EQ(result.error, c.error) << DownloadErrorName(result.error) << ": " << result.message;
    EXPECT_NE(result.message.find(c.fragment), std::string::npos) << result.message;
    // A failed download must not hand over partial data, even when megabytes had arrived before
    // the limit was hit.
    EXPECT_TRUE(result.bytes.empty());
  }
}

TEST_F(PictureDownloadTest, ServerSlowerThanTheTimeOutIsANetworkError) {
  PictureOptions options;
  // Nothing opens the gate before the fixture is destroyed, and the gate itself gives up only
  // after ten seconds, so the 300 ms always run out first.
  options.timeout = 300ms;
  const auto result = DownloadPicture(server_.Url("/slow.png"), options);
  EXPECT_EQ(result.error, DownloadError::Network);
  EXPECT_NE(result.message.find("timed out"), std::string::npos) << result.message;
}

TEST(PictureHeader, ReadsTheDeclaredSizeOfAJpeg) {
  // SOI, an APP0 segment, then a baseline frame header of 3 x 2 pixels.
  std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 'J',  'F', 0xFF,
                                    0xC0, 0x00, 0x11, 0x08, 0x00, 0x02, 0x00, 0x03};
  // The APP0 length of 4 counts its own two bytes plus the two letters, so skipping it lands on
  // the frame header. There the height (00 02) comes before the width (00 03).
  const auto size = ReadDeclaredSize(jpeg);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 3);
  EXPECT_EQ(size->height, 2);
  // Twelve bytes keep the frame marker and its length but none of the size fields, so the reader
  // has to stop at the end of the data.
  jpeg.resize(12);  // cut inside the frame header
  EXPECT_FALSE(ReadDeclaredSize(jpeg).has_value());
}

TEST(OpenableAddress, OnlyWebAndStoreAddresses) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.org/app", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"market://details?id=com.example.game", true},
      {"Market://search?q=pub:Example", true},
      {"https:", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
      {"DEFAULT", false},
      {"", false},
      {"httpx://example.org", false},
      {"example.org/https://", false},
  };
  for (const auto& [url, openable] : cases) {
    EXPECT_EQ(IsOpenableAddress(url), openable) << url;
  }
}

}  // namespace
}  // namespace services
