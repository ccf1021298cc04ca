/*
 * Runs the picture codec on images built in memory, then on pictures fetched over HTTP from the
 * local test server. The codec tests encode a small gradient, damage its bytes in chosen ways and
 * expect a null image together with a text in the error string. The download tests start a
 * transfer, step the app with RunUntil until IsDone, and then read the result, error and image. A
 * failure rule for a path is registered on the server before the download that should meet it
 * starts.
 */
#include "NetFixture.h"

#include "engine/net/ImageCodec.h"
#include "engine/net/TextureDownload.h"

using namespace engine;
using namespace engine::net;
using localserver::Failure;

namespace {

// Fills four bytes per pixel, row by row from y = 0. Red follows x, green follows y and alpha
// falls with x, so swapped axes, swapped channels or a lost alpha would change the bytes: pixel
// (2, 3) is 14, 15, 100, 253. Products above 255 wrap in the cast, so at x = 63 red is 441 - 256 =
// 185.
DownloadedImage Gradient(int width, int height) {
    DownloadedImage image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgba.insert(image.rgba.end(),
                              {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5), 100,
                               static_cast<std::uint8_t>(255 - x)});
        }
    }
    return image;
}

TEST(ImageCodecTest, PngKeepsEveryPixelAndJpegItsSize) {
    // Unequal, odd sides make a width and height mix-up or padded rows show in the checks below.
    DownloadedImage source = Gradient(13, 7);
    std::string error;
    auto png = ImageCodec::EncodePng(source, &error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(ImageCodec::DetectFormat(*png), ImageFormat::Png);
    auto decoded = ImageCodec::Decode(*png, {}, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, 13);
    EXPECT_EQ(decoded->height, 7);
    // PNG is lossless, so the whole buffer must match, alpha included.
    EXPECT_EQ(decoded->rgba, source.rgba);

    auto jpeg = ImageCodec::EncodeJpeg(source, 90, &error);
    ASSERT_TRUE(jpeg) << error;
    EXPECT_EQ(ImageCodec::DetectFormat(*jpeg), ImageFormat::Jpeg);
    EXPECT_EQ(ImageCodec::ReadSize(*jpeg), std::make_pair(13, 7));
    auto fromJpeg = ImageCodec::Decode(*jpeg, {}, &error);
    ASSERT_TRUE(fromJpeg) << error;
    // JPEG is lossy and stores no alpha, so only the size is compared. The buffer still has to
    // hold four bytes per pixel, 13 * 7 * 4 = 364.
    EXPECT_EQ(fromJpeg->width, 13);
    EXPECT_EQ(fromJpeg->rgba.size(), 13u * 7 * 4);
}

TEST(ImageCodecTest, UntrustedDataIsRefusedBeforeDecoding) {
    std::string png = *ImageCodec::EncodePng(Gradient(8, 8));
    // The same file claiming to be 60000 x 60000: refused on its header, no 14 GB allocation.
    std::string bomb = png;
    // After the 8-byte signature and the 8 bytes of chunk length and type, the PNG width sits at
    // offset 16 and the height at 20, both with the highest byte first: 00 00 EA 60 is 60000. The
    // header's checksum is not recomputed, yet the expected reason is the size, so the size has to
    // be the error that gets reported.
    for (int i : {16, 20}) {
        bomb[i] = 0;
        bomb[i + 1] = 0;
        bomb[i + 2] = static_cast<char>(0xEA);
        bomb[i + 3] = 0x60;
    }
    // Each limit is lowered alone: a width of 4 against a picture 8 wide, and 10 bytes against a
    // file whose signature and header already take 33.
    ImageLimits small;
    small.maxWidth = 4;
    ImageLimits tiny;
    tiny.maxBytes = 10;
    struct Case {
        std::string bytes;
        ImageLimits limits;
        const char* reason;
    };
    // The reason text is matched as well, so a refusal on other grounds fails the test. The
    // 40-byte piece keeps the complete header and 7 bytes of what follows, which gets it past the
    // size check and makes it fail as cut short.
    for (const Case& c : {Case{bomb, {}, "larger than the limit"}, Case{png, small, "larger than the limit"},
                          Case{png, tiny, "more than the limit"}, Case{"<html></html>", {}, "neither a PNG"},
                          Case{png.substr(0, 40), {}, "cut short"}, Case{"", {}, "empty"}}) {
        std::string error;
        EXPECT_EQ(ImageCodec::Decode(c.bytes, c.limits, &error), nullptr) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(ImageCodecTest, APngWhoseChunksRunPastTheBufferFailsAtOnce) {
    std::string png = *ImageCodec::EncodePng(Gradient(8, 8));
    // 8 bytes of signature, then a chunk of 4 length, 4 type, 13 data and 4 checksum bytes.
    std::string header = png.substr(0, 33); // signature and IHDR
    // Writes the announced length with its highest byte first and independently of the data, so a
    // chunk can claim more than it holds. No checksum is appended; a case that wants bytes in that
    // place passes them as data.
    auto chunk = [](std::uint32_t length, const char* type, std::string data) {
        std::string out{static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                        static_cast<char>(length >> 8), static_cast<char>(length)};
        return out + type + data;
    };
    // 49 bytes: a text chunk that announces 32 bytes and holds 8 (the library read stale data for ever).
    std::string shortText = header + chunk(32, "tEXt", std::string(8, 'a'));
    ASSERT_EQ(shortText.size(), 49u);
    struct Case {
        std::string bytes;
        const char* what;
    };
    // An end chunk takes 12 bytes (length, type, checksum), so cutting 12 removes just that, while
    // cutting 20 also takes the 8 bytes before it. A bounds check that added 0xFFFFFFF0 to offset
    // 33 in 32 bits would wrap round to 17 and pass.
    for (const Case& c :
         {Case{shortText, "short ancillary chunk"}, Case{png.substr(0, png.size() - 12), "no IEND"},
          Case{png.substr(0, png.size() - 20), "cut inside the image data"},
          Case{header + chunk(0xFFFFFFF0u, "IDAT", "x"), "a length past 2^31"},
          Case{png.substr(0, 8) + chunk(0, "IEND", "0000"), "no IHDR first"}}) {
        std::string error;
        EXPECT_EQ(ImageCodec::Decode(c.bytes, {}, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // Bytes after the end chunk do not matter.
    EXPECT_NE(ImageCodec::Decode(png + "trailing", {}), nullptr);
}

TEST(ImageCodecTest, ACutShortJpegFailsInsteadOfShowingGrey) {
    std::string jpeg = *ImageCodec::EncodeJpeg(Gradient(64, 48));
    ASSERT_NE(ImageCodec::Decode(jpeg, {}), nullptr);
    EXPECT_NE(ImageCodec::Decode(jpeg + std::string(5, '\0'), {}), nullptr); // bytes after the end marker
    // Tries each shorter prefix, from no bytes at all up to one missing byte. A lenient JPEG
    // decoder fills missing rows with grey and still reports success; here even a file that lacks
    // only the last byte of its end marker has to fail with an error text.
    for (std::size_t size = 0; size < jpeg.size(); ++size) {
        std::string error;
        EXPECT_EQ(ImageCodec::Decode(jpeg.substr(0, size), {}, &error), nullptr) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
}

// Gives these tests their own suite name; GoogleTest builds a new server, app and client for each
// of them.
class TextureDownloadTest : public net_tests::NetFixture {};

TEST_F(TextureDownloadTest, DecodesPngAndJpegPictures) {
    auto png = TextureDownload::Start(*http, Url("/images/pets/ant.png"));
    auto jpeg = TextureDownload::Start(*http, Url("/images/ad.jpg"));
    // No tick has run since Start, so the result must still be open. Both transfers then progress
    // side by side in one loop.
    EXPECT_EQ(png->Result(), DownloadResult::InProgress);
    ASSERT_TRUE(RunUntil([&] { return png->IsDone() && jpeg->IsDone(); }));
    ASSERT_EQ(png->Result(), DownloadResult::Success) << png->Error();
    EXPECT_EQ(png->Image()->width, 32);
    EXPECT_EQ(png->Image()->height, 32);
    EXPECT_EQ(png->Progress(), 1.0);
    EXPECT_GT(png->BytesReceived(), 0);
    ASSERT_EQ(jpeg->Result(), DownloadResult::Success) << jpeg->Error();
    EXPECT_EQ(jpeg->Image()->width, 8);
}

TEST_F(TextureDownloadTest, FailuresHaveAKindAndAText) {
    server.AddFailure("GET", "/images/html.png", Failure::Of(Failure::Kind::Html));
    server.AddFailure("GET", "/images/gone.png", Failure::Of(Failure::Kind::Close));
    // The cap of 16 lies below the picture's 32 x 32, so the transfer itself succeeds and the
    // decoder refuses the data.
    ImageLimits capped;
    capped.maxWidth = 16;
    auto missing = TextureDownload::Start(*http, Url("/nothing-here.png"));
    auto html = TextureDownload::Start(*http, Url("/images/html.png"));
    auto gone = TextureDownload::Start(*http, Url("/images/gone.png"));
    auto large = TextureDownload::Start(*http, Url("/images/large.png"), capped);
    ASSERT_TRUE(
        RunUntil([&] { return missing->IsDone() && html->IsDone() && gone->IsDone() && large->IsDone(); }));
    // An HTTP error status is a protocol error, a dropped connection is a connection error, and a
    // delivered body that cannot be accepted is a data processing error. The path without a
    // failure rule gets the server's ordinary 404.
    EXPECT_EQ(missing->Result(), DownloadResult::ProtocolError);
    EXPECT_EQ(missing->Error(), "HTTP 404 Not Found");
    EXPECT_EQ(html->Result(), DownloadResult::ProtocolError); // a 502 page
    EXPECT_EQ(gone->Result(), DownloadResult::ConnectionError);
    EXPECT_FALSE(gone->Error().empty());
    EXPECT_EQ(large->Result(), DownloadResult::DataProcessingError);
    EXPECT_NE(large->Error().find("32x32"), std::string::npos) << large->Error();
    EXPECT_EQ(large->Image(), nullptr);
    EXPECT_STREQ(ToString(DownloadResult::DataProcessingError), "DataProcessingError");
}

TEST_F(TextureDownloadTest, AStalledPictureShowsItsPartialBytesUntilCancelled) {
    server.AddFailure("GET", "/images/slow.png", Failure::Stall(60000, 20));
    auto slow = TextureDownload::Start(*http, Url("/images/slow.png"));
    ASSERT_TRUE(RunUntil([&] { return slow->BytesReceived() >= 20; }));
    // Remembered so that the check after 40 simulated seconds can show that nothing more arrived.
    std::int64_t received = slow->BytesReceived();
    app.RunFor(40.0); // within its total time limit the caller decides when a stall is too long
    EXPECT_FALSE(slow->IsDone());
    EXPECT_EQ(slow->BytesReceived(), received);
    EXPECT_GT(slow->BytesExpected(), received);
    EXPECT_GT(slow->Progress(), 0.0);
    EXPECT_LT(slow->Progress(), 1.0);
    slow->Cancel();
    // Cancelling is followed by more ticks, because the test waits for IsDone instead of expecting
    // it straight after the call.
    ASSERT_TRUE(RunUntil([&] { return slow->IsDone(); }));
    EXPECT_EQ(slow->Result(), DownloadResult::ConnectionError);
}

// A body that keeps coming one byte at a time defeats any stall watch; the total limit ends it.
TEST_F(TextureDownloadTest, APictureThatTricklesInEndsAtItsTotalTimeLimit) {
    server.AddFailure("GET", "/images/trickle.png", Failure::Trickle(500));
    auto slow = TextureDownload::Start(*http, Url("/images/trickle.png"));
    // Stops one simulated second before the limit and then allows two more, so the download has to
    // end between 59 and 61 seconds.
    app.RunFor(TextureDownload::DefaultTotalTimeoutSeconds - 1.0);
    EXPECT_FALSE(slow->IsDone());
    ASSERT_TRUE(RunUntil([&] { return slow->IsDone(); }, 2.0));
    EXPECT_EQ(slow->Result(), DownloadResult::ConnectionError);
    EXPECT_EQ(slow->Error(), "Request timed out after 60 s");
}

} // namespace
