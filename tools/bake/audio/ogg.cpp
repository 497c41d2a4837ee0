/*
 * Encodes a clip as Ogg Vorbis, then rewrites the serial numbers in its pages so that they no
 * longer depend on the clock. `writeOgg` has `encode` fill a draft, reads it back whole, lets
 * `fixSerial` walk its pages and writes it again, all within `replaceWhole`. Reading a comment
 * goes through the same `open`, whose lock covers the opening and nothing after it.
 */
#include "audio/ogg.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>

#include <sndfile.h>

#include "audio/files.h"
#include "core/job.h"

namespace bake {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

// The encoder keeps a whole call's samples on the stack.
constexpr size_t kFramesPerWrite = 4096;

// Places in the header of an Ogg page.
constexpr size_t kSerialAt = 14;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentCountAt = 26;
constexpr uint32_t kChecksumPolynomial = 0x04c11db7;

SoundFile open(const std::filesystem::path& file, int mode, SF_INFO info) {
    // Opening uses the library's global error state.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    return {sf_open(file.c_str(), mode, &info), sf_close};
}

void encode(const std::filesystem::path& file, const Clip& clip, double quality, const std::string& comment) {
    // Closed when this function ends, so the last pages are in the draft before `writeOgg` reads
    // it back.
    const SoundFile out = open(file, SFM_WRITE,
                               {.samplerate = clip.rate,
                                .channels = static_cast<int>(clip.channels),
                                .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS});
    bool written = out != nullptr;
    if (written) {
        sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
        sf_set_string(out.get(), SF_STR_COMMENT, comment.c_str());
    }
    // Counts frames, not samples: 10000 frames go out as 4096, 4096 and 1808.
    for (size_t at = 0; written && at < clip.frames(); at += kFramesPerWrite) {
        const auto count = static_cast<sf_count_t>(std::min(kFramesPerWrite, clip.frames() - at));
        written = sf_writef_float(out.get(), &clip.samples[at * clip.channels], count) == count;
    }
    if (!written) throw std::runtime_error(file.string() + ": cannot be written");
}

uint32_t checksum(std::string_view page) {
    uint32_t sum = 0;
    for (const uint8_t byte : page) {
        sum ^= uint32_t{byte} << 24;
        // The top bit shifted out decides whether the polynomial is mixed in. A lone byte of 1
        // reaches the top after seven steps, and the eighth leaves the polynomial itself.
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ ((sum >> 31) * kChecksumPolynomial);
    }
    return sum;
}

/// The encoder takes the stream's serial number from the clock. This puts a fixed one on every page.
void fixSerial(std::string& stream) {
    const auto put = [&](size_t at, uint32_t word) {
        for (size_t i = 0; i < sizeof word; ++i) stream.at(at + i) = static_cast<char>(word >> (8 * i));
    };
    for (size_t page = 0; page < stream.size();) {
        const size_t segments = static_cast<uint8_t>(stream.at(page + kSegmentCountAt));
        // Header, segment table and body: two segments of 255 and 10 bytes make 27 + 2 + 265 =
        // 294.
        size_t size = kSegmentCountAt + 1 + segments;
        for (const uint8_t length : stream.substr(page + kSegmentCountAt + 1, segments)) size += length;
        put(page + kSerialAt, 1);
        // The checksum covers the new serial number and is taken with its own field at zero.
        put(page + kChecksumAt, 0);
        put(page + kChecksumAt, checksum(std::string_view(stream).substr(page, size)));
        page += size;
    }
}

}  // namespace

void writeOgg(const std::filesystem::path& file, const Clip& clip, double quality, const std::string& comment) {
    replaceWhole(file, [&](const std::filesystem::path& draft) {
        encode(draft, clip, quality, comment);
        std::string stream = readBytes(draft);
        fixSerial(stream);
        writeBytes(draft, stream);
    });
}

std::string readOggComment(const std::filesystem::path& file) {
    const SoundFile in = open(file, SFM_READ, {});
    const char* comment = in ? sf_get_string(in.get(), SF_STR_COMMENT) : nullptr;
    // The text belongs to the open file, so it is copied before `in` closes.
    return comment ? comment : "";
}

}  // namespace bake
