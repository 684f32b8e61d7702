/*
 * Loads the account-title register files, tells the user when one was found damaged or its
 * defaults could not be saved, and keeps a per-file guard that later writes pass through.
 * readTellingDamage wraps readOrMoveAside and tells of a damaged file. RegisterFileGuard::read
 * hands its outcome to noteLoad, which replaces what the guard remembers, and write lets that
 * record check the path before the writer runs. The two guards are function-local statics, one per
 * register, shared by every caller.
 */
#include "damaged_files.h"

#include "platform/windows/damaged_file.h"
#include "platform/windows/message_box.h"
#include "storage/state.h"

namespace lukana {

using namespace platform;

void loadAccountTitlesTelling() {
    const struct {
        QString file;
        LoadOutcome (*load)();
        RegisterFileGuard& guard;
    } registers[] = {{QStringLiteral("tekiyou.dat"), &loadTekiyouOrDefaults, accountTitleFile()},
                     {QStringLiteral("ty.dat"), &loadTyOrDefaults, subAccountFile()}};
    for (const auto& r : registers) {
        const LoadOutcome outcome = r.load();
        // The guard is told before the user, so it already holds this load's damaged file while
        // the message box is up.
        r.guard.noteLoad(outcome);
        tellLoadOutcome(r.file, outcome);
    }
}

void tellLoadOutcome(const QString& file, const LoadOutcome& outcome) {
    // A damaged file is told first. A save failure is told only when defaults were created, since
    // otherwise the failure is the one just told.
    if (outcome.damaged)
        tellDamagedFile(*outcome.damaged, outcome.createdDefaults);
    // Without defaults a failure is the move aside, told with the damaged file just now.
    if (!outcome.status && outcome.createdDefaults)
        msgBox(QStringLiteral("%1 を保存できませんでした。\r%2")
                   .arg(file, QString::fromStdString(outcome.status.message())),
               Buttons::Ok, Icon::Critical);
}

LoadOutcome readTellingDamage(const std::string& path, PathReader reader) {
    LoadOutcome outcome = readOrMoveAside(path, reader);
    if (outcome.damaged)
        tellDamagedFile(*outcome.damaged);
    return outcome;
}

bool RegisterFileGuard::read(const std::string& path, PathReader reader) {
    const LoadOutcome outcome = readTellingDamage(path, reader);
    noteLoad(outcome);
    return outcome.read;
}

void RegisterFileGuard::noteLoad(const LoadOutcome& outcome) {
    // Whatever an earlier load noted is dropped first, so a clean load leaves nothing for write()
    // to check against.
    damaged_.clear();
    if (outcome.damaged)
        damaged_.note(*outcome.damaged);
}

Status RegisterFileGuard::write(const std::string& path, PathWriter writer) const {
    // A failing check returns before the writer runs, so the file stays untouched.
    if (Status refused = damaged_.check(path); !refused)
        return refused;
    return writer(path);
}

RegisterFileGuard& accountTitleFile() {
    // Made on first call and shared by every caller for the rest of the run.
    static RegisterFileGuard guard;
    return guard;
}

RegisterFileGuard& subAccountFile() {
    static RegisterFileGuard guard;
    return guard;
}

} // namespace lukana
