#include "session/daw_session.h"

#include "common/replace_dir.h"
#include "common/spawn.h"
#include "common/text_file.h"
#include "session/session_xml.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <locale>
#include <sstream>
#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

constexpr int signalStatus = 128; // runToEnd's status for a process killed by a signal
constexpr const char* savedLine = "session saved";

// A run killed midway (kill -9, a closed terminal) leaves its work folder
// behind: one older than any run takes goes at the next run for that session.
// A younger one may be another run's.
void removeStaleWork(const fs::path& parent, const std::string& prefix) {
    constexpr auto staleAfter = std::chrono::hours(1);
    constexpr std::size_t suffixLength = 6; // mkdtemp's XXXXXX
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (const auto& entry : fs::directory_iterator(parent, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + suffixLength || name.compare(0, prefix.size(), prefix))
            continue;
        std::error_code old;
        if (entry.is_directory(old) && now - entry.last_write_time(old) > staleAfter && !old)
            fs::remove_all(entry.path(), old);
    }
}

// A hidden folder beside the session's place, removed with all it holds.
class WorkFolder {
  public:
    explicit WorkFolder(const fs::path& target) {
        const std::string prefix = "." + target.filename().string() + ".orvilo-";
        removeStaleWork(target.parent_path(), prefix);
        std::string name = (target.parent_path() / (prefix + "XXXXXX")).string();
        if (::mkdtemp(name.data())) path_ = name;
    }
    ~WorkFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::string number(float v) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(9); // every float's value, as the console sends it
    out << v;
    return out.str();
}

// The tracks the DAW's run made, from its "track N NAME" lines.
std::vector<std::string> madeTracks(const std::string& output) {
    std::vector<std::string> made;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word, number, name;
        if (words >> word >> number && word == "track" && std::getline(words >> std::ws, name))
            made.push_back(name);
    }
    return made;
}

// The tracks whose position lanes go to Latch: all with --latch; else those
// added to a session whose tracks were in Latch, so that it stays one way.
std::vector<std::string> tracksToLatch(const std::string& xml, const SessionJob& job,
                                       const std::vector<std::string>& tracks,
                                       const std::vector<std::string>& made) {
    if (job.latch) return tracks;
    std::vector<std::string> kept;
    for (const std::string& track : tracks)
        if (std::find(made.begin(), made.end(), track) == made.end()) kept.push_back(track);
    return anyPositionLaneInLatch(xml, kept, job.uri) ? made : std::vector<std::string>{};
}

// The session's file made whole in `staged`: its surfaces, wiring and lanes
// written, then read back.
std::string complete(const fs::path& staged, const SessionJob& job, const SessionPlan& plan,
                     const std::vector<std::string>& made) {
    const std::string file = (staged / (job.dir.filename().string() + ".ardour")).string();
    std::vector<std::string> tracks = job.wired;
    for (std::int32_t n = 1; job.wired.empty() && n <= plan.trackCount; ++n)
        tracks.push_back(trackName(n));
    const auto written = readWholeFile(file);
    auto patched = written ? patchSession(*written, tracks, plan.outputs) : std::nullopt;
    if (patched) {
        // A renderer bus's plug-in holds every track's three lanes.
        const std::size_t positions =
            job.wired.empty() ? 3 : 3 * static_cast<std::size_t>(plan.trackCount);
        const auto latched = tracksToLatch(*patched, job, tracks, made);
        if (!latched.empty()) patched = latchPositionLanes(*patched, latched, job.uri, positions);
    }
    if (!patched)
        return "le fichier de session écrit par le DAW n'a pas les pistes, les sorties, les "
               "automations du greffon ou la surface OSC attendues ; relancez orvilo-session, et "
               "si cela se répète, signalez-le";
    if (!writeFileAtomic(file, *patched) || readWholeFile(file) != *patched)
        return "écriture impossible dans " + staged.parent_path().parent_path().string() +
               " ; vérifiez la place libre et les droits sur ce dossier, puis relancez";
    return {};
}

// The DAW writes instant.xml into a session's folder when it opens it, which
// is how a window that opened the session from its own dialog is told apart
// (daw_open.h): the headless run's own is not left behind, and an update
// puts back the user's, with its time.
void keepOpeningsNote(const fs::path& dir, const fs::path& staged) {
    constexpr const char* note = "instant.xml";
    std::error_code ec;
    fs::remove(staged / note, ec);
    if (!fs::exists(dir / note, ec)) return;
    const auto when = fs::last_write_time(dir / note, ec);
    if (ec) return;
    fs::copy_file(dir / note, staged / note, ec);
    if (!ec) fs::last_write_time(staged / note, when, ec);
}

// The arguments session.lua takes after its folder, name and URI.
std::vector<std::string> scriptArguments(const SessionPlan& plan) {
    std::vector<std::string> args{std::to_string(plan.trackCount),
                                  std::to_string(plan.outputs.size())};
    for (const TrackPosition& p : plan.positions)
        args.push_back(std::to_string(p.track) + "," + number(p.x) + "," + number(p.y) + "," +
                       number(p.z));
    return args;
}

} // namespace

std::string buildSession(const SessionJob& job, const SessionPlan& plan) {
    const std::string name = job.dir.filename().string();
    std::error_code ec;
    fs::create_directories(job.dir.parent_path(), ec);
    const WorkFolder work(job.dir);
    if (work.path().empty())
        return "impossible de créer un dossier dans " + job.dir.parent_path().string() +
               " ; vérifiez les droits sur ce dossier ou choisissez-en un autre (SESSION_DIR)";
    const fs::path staged = work.path() / name;

    std::vector<std::string> args{job.script, staged.string(), name, job.uri};
    for (std::string& arg : scriptArguments(plan))
        args.push_back(std::move(arg));

    std::vector<std::string> made;
    for (int attempt = 1;; ++attempt) {
        fs::remove_all(staged, ec);
        if (job.update) {
            fs::copy(job.dir, staged, fs::copy_options::recursive | fs::copy_options::copy_symlinks,
                     ec);
            if (ec)
                return "copie de la session impossible (" + ec.message() + ") dans " +
                       work.path().string() + " ; libérez de la place, puis relancez";
        }
        const auto run = runToEnd(job.tool, args);
        if (!run)
            return job.tool + " n'a pu être lancé ; réinstallez le paquet ardour, puis relancez";
        if (run->status > signalStatus) {
            const std::string died = "le DAW (" + job.tool + ") s'est arrêté brutalement (signal " +
                                     std::to_string(run->status - signalStatus) + ")";
            if (attempt == dawAttempts)
                return died + " à chacun des " + std::to_string(dawAttempts) +
                       " essais ; rien n'a été écrit. Relancez orvilo-session ; si cela se "
                       "répète, vérifiez le DAW en ouvrant une session avec lui";
            std::cerr << "Le DAW s'est arrêté brutalement (signal " << run->status - signalStatus
                      << ") : nouvel essai (" << attempt + 1 << " sur " << dawAttempts << ")"
                      << std::endl;
            continue;
        }
        if (run->status != 0 || run->output.find(savedLine) == std::string::npos) {
            std::cerr << run->output;
            return "le DAW n'a pas pu faire la session (ses messages ci-dessus) ; vérifiez que le "
                   "greffon est installé (bouton FAUST de l'éditeur), puis relancez";
        }
        made = madeTracks(run->output);
        break;
    }

    if (const std::string why = complete(staged, job, plan, made); !why.empty()) return why;
    keepOpeningsNote(job.dir, staged);
    if (job.update) {
        if (const std::string why = replaceDirectory(staged.string(), job.dir.string());
            !why.empty())
            return "la session mise à jour n'a pu remplacer " + job.dir.string() + " (" + why +
                   ") ; l'ancienne est intacte. Vérifiez les droits sur son dossier, puis relancez";
    } else {
        fs::rename(staged, job.dir, ec);
        if (ec)
            return "la session n'a pu être mise en place dans " + job.dir.string() + " (" +
                   ec.message() + ") ; choisissez un autre dossier (SESSION_DIR)";
    }
    return {};
}
