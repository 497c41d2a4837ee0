/*
 * Turns a passage of ABC notation into notes by writing it to a scratch folder as a tune, running
 * abc2midi on it and reading the MIDI file that comes out. The tune is kept as a list with one
 * entry for each line of the written file, so a line number in the program's log leads back to the
 * source line behind it. The log is searched before the exit status is looked at, so a complaint
 * about a certain line wins over the general failure.
 */
#include "audio/transcriber.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "audio/files.h"
#include "audio/installed.h"

namespace bake {
namespace {

/// Runs a program with both of its outputs sent to the log, and tells whether it succeeded.
bool runProgram(std::vector<std::string> arguments, const std::filesystem::path& log) {
    // The pointers lead into the strings of `arguments`, which must stay as they are until the
    // program has started.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // The actions run in the order they were added, so the log is already open when the error
    // output is joined to it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(arguments[0] + ": cannot be run");
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void failOnComplaint(const std::filesystem::path& log, const std::vector<Line>& tune) {
    for (const Line& entry : readAllLines(log)) {
        if (!entry.text.starts_with("Error") && !entry.text.starts_with("Warning")) continue;
        size_t number = tune.size();
        int messageAt = 0;
        std::sscanf(entry.text.c_str(), "%*s in line-char %zu-%*d : %n", &number, &messageAt);
        tune[std::clamp<size_t>(number, 1, tune.size()) - 1].fail(entry.text.substr(messageAt));
    }
}

/// Reads the one track that abc2midi writes for one voice. It never uses running status.
class MidiReader {
public:
    explicit MidiReader(std::string bytes) : bytes_(std::move(bytes)) {}

    std::vector<Note> notes() {
        for (int tick = 0; at_ < bytes_.size();) {
            tick += number();
            const int status = byte();
            const int first = byte();
            const int kind = status & 0xf0;
            if (status == kMeta) {
                const int length = number();
                at_ += length;
            } else if (kind != kProgramChange) {
                // A program change has one data byte, already read as `first`. Reading a second
                // would put all later events out of step.
                const int second = byte();
                if (kind == kNoteOn || kind == kNoteOff) press(tick, first, kind == kNoteOn ? second : 0);
            }
        }
        return notes_;
    }

private:
    static constexpr size_t kFirstEventAt = 22;
    static constexpr int kNoteOff = 0x80;
    static constexpr int kNoteOn = 0x90;
    static constexpr int kProgramChange = 0xc0;
    static constexpr int kMeta = 0xff;

    int byte() { return static_cast<uint8_t>(bytes_.at(at_++)); }

    int number() {
        for (int value = 0;;) {
            const int next = byte();
            // Seven bits to a byte, highest first, and a byte below 0x80 ends the number: 0x81
            // 0x48 is 128 + 72 = 200.
            value = (value << 7) | (next & 0x7f);
            if (next < 0x80) return value;
        }
    }

    void press(int tick, int key, int velocity) {
        if (velocity > 0) {
            held_[key] = notes_.size();
            notes_.push_back({.tick = tick, .key = key, .velocity = velocity});
        } else if (const auto held = held_.extract(key)) {
            notes_[held.mapped()].ticks = tick - notes_[held.mapped()].tick;
        }
    }

    std::string bytes_;
    size_t at_ = kFirstEventAt;
    std::vector<Note> notes_;
    std::map<int, size_t> held_;
};

}  // namespace

std::vector<Note> transcribe(const Passage& passage) {
    if (passage.lines.empty()) return {};
    // Lines that stand in no source borrow the place of the key, so a complaint about them still
    // names a line of the source.
    const auto added = [&](const std::string& text) { return Line{passage.key.file, passage.key.number, text}; };
    std::vector<Line> tune = {added("X:1"), added("T:Passage"), passage.metre, passage.unit, passage.key};
    tune.push_back(added("%%propagate-accidentals octave"));
    tune.push_back(added("%%MIDI beat 106 100 94 2"));
    tune.push_back(added("%%MIDI ratio 3 1"));
    tune.insert(tune.end(), passage.lines.begin(), passage.lines.end());
    std::string text;
    for (const Line& line : tune) text += line.text + "\n";

    const ScratchFolder scratch;
    writeBytes(scratch / "tune.abc", text);
    const bool succeeded =
        runProgram({kAbc2midi, scratch / "tune.abc", "-NGUI", "-o", scratch / "tune.mid"}, scratch / "log");
    failOnComplaint(scratch / "log", tune);
    if (!succeeded) passage.lines.front().fail("abc2midi failed");
    return MidiReader(readBytes(scratch / "tune.mid")).notes();
}

}  // namespace bake
