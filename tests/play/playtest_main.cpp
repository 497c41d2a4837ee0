/*
 * Runs the playtest from the command line. The options are parsed into a request, from which one
 * session is made; either the monkey or the player then drives that session. Exceptions from play
 * are turned into a printed failure, so the measurements are still reported afterwards. The exit
 * code is a success only if the play came through and no asset was missed.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "effects/settings.h"
#include "play/monkey.h"
#include "play/player.h"

namespace {

// The parser writes straight into these fields, and their initial values stand for options not
// given. An empty stage or touches means that the option was absent, which later decides what is
// played.
struct Request {
    play::Session::Options session;
    bool campaign = false;
    std::optional<int> stage;
    std::optional<int> touches;
    int lastStage = kLastStage;
    int reloads = 5;
    bool chinese = false;
    bool phases = false;
};

/// False, with the reason on stdout, when the game has not come through.
bool attempt(const std::function<bool()>& play) {
    // A false result passes through unchanged and without a message, as when the player gives a
    // stage up; only an exception prints a reason and leaves a screenshot.
    try {
        return play();
    } catch (const std::exception& error) {
        std::cout << "FAILED: " << error.what() << std::endl;
        support::screenshot("failure");
        return false;
    }
}

// Prints the timings and the peak memory, and returns false if any asset was missed, which fails
// even a run that was won.
bool reportObservations(const play::Session& session) {
    const play::TickMeter& meter = session.meter();
    std::cout << "slowest step of the launch: " << meter.slowestLaunchStep() << '\n'
              << "slowest main-loop tick: " << meter.slowestTick() << '\n'
              << "next slowest: " << meter.nextSlowestTicks() << '\n'
              << "longest wait in a tick: " << meter.longestWait() << '\n';
    if (meter.draws()) {
        std::cout << "slowest drawing: " << meter.slowestDrawing() << '\n'
                  << "next slowest: " << meter.nextSlowestDrawings() << '\n';
    }
    std::cout << "peak memory: " << play::peakMemory() << " MiB\n";
    for (const std::string& asset : session.watchdog().missedAssets()) std::cout << "FAILED: missed " << asset << '\n';
    return session.watchdog().missedAssets().empty();
}

bool runMonkey(play::Session& session, const Request& request) {
    play::Monkey monkey(session, request.stage);
    const bool survived = attempt([&] {
        monkey.play(*request.touches);
        return true;
    });
    monkey.report();
    // The observations stand on the left of the && so that they are printed even when the monkey
    // did not survive.
    return reportObservations(session) && survived;
}

bool runPlayer(play::Session& session, const Request& request) {
    play::Player player(session, request.reloads);
    const bool won = attempt(
        [&] { return request.stage ? player.playStage(*request.stage) : player.playCampaign(request.lastStage); });
    const bool sound = reportObservations(session);
    std::cout << "reloads: " << player.reloads() << '\n' << player.verdict() << std::endl;
    if (request.phases) session.phaseClock().report(std::cout);
    return won && sound;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    const CLI::Range stages(kFirstStage, kLastStage);
    CLI::App options("Plays Quorvalent by touches, in stepped time and with no window", "playtest");
    // Two modes are allowed for the sake of a monkey that starts in a given stage; the campaign
    // excludes both others.
    auto* mode = options.add_option_group("What to play")->require_option(1, 2);
    auto* campaign = mode->add_flag("--campaign", request.campaign, "From the launch to the ending and a new game");
    mode->add_option("--stage", request.stage, "One stage, with an army fit for it")->check(stages)->excludes(campaign);
    mode->add_option("--monkey", request.touches, "So many random touches; with --stage, starting there")
        ->check(CLI::PositiveNumber)
        ->excludes(campaign);
    options.add_option("--until", request.lastStage, "Ends the campaign after this stage")
        ->check(stages)
        ->needs(campaign);
    // The first battle is not a reload: 5 allows up to six battles for each stage, and 0 gives a
    // stage up at its first defeat.
    options.add_option("--reloads", request.reloads, "How often a lost stage is tried again")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    options.add_option("--seed", request.session.seed, "The same seed gives the same game")->capture_default_str();
    options.add_option("--shots", request.session.shots, "Saves a PNG of each screen, turn and close-up")
        ->type_name("DIR");
    options.add_flag("--strong", request.session.strong,
                     "Raises the attack, defence and hit points of the player's units");
    options.add_flag("--draw", request.session.draw, "Draws every frame, as the game does, and times the drawing too");
    options.add_flag("--chinese", request.chinese, "Plays in Simplified Chinese");
    options.add_flag("--phases", request.phases, "Times each of the computer's phases in game seconds");
    // Returns from main on a bad option or a call for help, before any session is made.
    CLI11_PARSE(options, argc, argv);

    play::Session session(request.session);
    // The setting lives in the session's store, which only a launch opens; the next launch keeps it.
    if (request.chinese) {
        session.launch();
        GameEffect::settings::setEnglish(false);
    }
    // Touches are tested first, because a stage may come with them and then only says where the
    // monkey starts.
    return (request.touches ? runMonkey(session, request) : runPlayer(session, request)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
