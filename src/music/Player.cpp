/*
 * Loads the decoder module only after its bytes match the copy compiled into the program, then
 * calls it through function pointers taken with dlsym. TElPlayer owns at most one Module at a time
 * through module_. Each playback call goes through Loaded, which throws code 11 when nothing is
 * loaded, and then through Check, which turns any nonzero module result into a TElSException
 * carrying that code. Destroying the Module destroys the decoder first and then unloads the
 * library.
 */
#include "Player.h"

#include "ModuleResource.h"
#include "elamp.h"

#include <QFile>
#include <algorithm>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

TElSException::TElSException(int code)
    : code_(code), message_(MessageOf(code)), utf8_(message_.toStdString()) {}

QString TElSException::MessageOf(int code) {
    switch (code) {
    case 2:
        return QStringLiteral("Incorrect decoder mode");
    case 5:
        return QStringLiteral("Input stream failure");
    case 6:
        return QStringLiteral("Output device failure");
    case 10:
        return QStringLiteral("Failed to load or initialize decoder module");
    case 11:
        return QStringLiteral("Module not initialized");
    default:
        // A code with no text of its own keeps its number: 7 gives "Decoder error 7".
        return QStringLiteral("Decoder error %1").arg(code);
    }
}

struct TElPlayer::Module {
    void* library = nullptr;
    elamp_decoder* decoder = nullptr;
    decltype(&elamp_abi_version) abiVersion = nullptr;
    decltype(&elamp_create) create = nullptr;
    decltype(&elamp_destroy) destroy = nullptr;
    decltype(&elamp_open) open = nullptr;
    decltype(&elamp_init_stream) initStream = nullptr;
    decltype(&elamp_play) play = nullptr;
    decltype(&elamp_state) state = nullptr;
    decltype(&elamp_stop) stop = nullptr;
    decltype(&elamp_close) close = nullptr;

    // destroy lives inside the library, so the decoder must go before dlclose; decoder stays null
    // when Bind or create failed.
    ~Module() {
        if (decoder) destroy(decoder);
        if (library) dlclose(library);
    }

    // Takes every entry point; false when one is missing.
    bool Bind() {
        // && stops at the first missing symbol, which leaves the later pointers null.
        return Take(abiVersion, "elamp_abi_version") && Take(create, "elamp_create") &&
               Take(destroy, "elamp_destroy") && Take(open, "elamp_open") &&
               Take(initStream, "elamp_init_stream") && Take(play, "elamp_play") &&
               Take(state, "elamp_state") && Take(stop, "elamp_stop") && Take(close, "elamp_close");
    }

    template <class F> bool Take(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(library, name));
        return function != nullptr;
    }
};

namespace {

// A module's refusal as the player's error; ELAMP_OK passes.
void Check(int result) {
    if (result != ELAMP_OK) throw TElSException(result);
}

// Reads the whole regular file behind fd; false when it is not one or cannot be read.
bool ReadWhole(int fd, std::vector<unsigned char>& bytes, std::size_t expected) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // A size that differs from the resource's rejects the file before any byte is read.
    if (static_cast<std::size_t>(info.st_size) != expected) return false;
    bytes.resize(expected);
    std::size_t got = 0;
    while (got < expected) {
        // pread may return fewer bytes than asked, so the loop resumes at offset got. A result of
        // 0 (the file is shorter than fstat said) or -1 ends the loop with false.
        const ssize_t n = pread(fd, bytes.data() + got, expected - got, static_cast<off_t>(got));
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

TElPlayer::TElPlayer() = default;

TElPlayer::~TElPlayer() {
    Unload();
}

void TElPlayer::Unload() {
    module_.reset();
}

TElPlayer::Module& TElPlayer::Loaded() {
    if (!module_) throw TElSException(11);
    return *module_;
}

void TElPlayer::SetInputName(const QString& name) {
    // Without a module, only the name is stored. With one, changing the name while a file is open
    // throws code 2.
    if (module_ && module_->state(module_->decoder) != ELAMP_STATE_NO_INPUT) throw TElSException(2);
    inputName_ = name;
}

void TElPlayer::LoadModule() {
    // Because the old module is unloaded first, any failure below leaves no module, and later
    // calls throw code 11.
    Unload();
    const auto expected = ProgramResource(QStringLiteral("MP3AMP"), QStringLiteral("EXEFILE"));

    // The file is compared with the compiled-in module through one descriptor, and that same
    // descriptor is what dlopen loads: a file swapped after the comparison is never run.
    const QByteArray path = QFile::encodeName(pathToDll_);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw TElSException(10);
    std::vector<unsigned char> bytes;
    const bool same = !expected.empty() && ReadWhole(fd, bytes, expected.size()) &&
                      std::equal(bytes.begin(), bytes.end(), expected.begin());
    if (!same) {
        ::close(fd);
        throw TElSException(10);
    }
    const std::string descriptorPath = "/proc/self/fd/" + std::to_string(fd);
    // When /proc cannot reach the descriptor, dlopen falls back to the path itself.
    const bool viaDescriptor = ::access(descriptorPath.c_str(), R_OK) == 0;
    auto module = std::make_unique<Module>();
    module->library =
        dlopen(viaDescriptor ? descriptorPath.c_str() : path.constData(), RTLD_NOW | RTLD_LOCAL);
    ::close(fd);
    // On these throws, module still owns the library, and its destructor calls dlclose.
    if (!module->library || !module->Bind() || module->abiVersion() != ELAMP_ABI_VERSION)
        throw TElSException(10);
    module->decoder = module->create();
    if (!module->decoder) throw TElSException(10);
    // module_ is set only after every check has passed.
    module_ = std::move(module);
}

void TElPlayer::Open() {
    Module& m = Loaded();
    Check(m.open(m.decoder, QFile::encodeName(inputName_).constData()));
}

void TElPlayer::InitStream() {
    Module& m = Loaded();
    Check(m.initStream(m.decoder, OutputDevNum, BuffersCount, BufferSize));
}

void TElPlayer::Play() {
    Module& m = Loaded();
    Check(m.play(m.decoder, StartPos, EndPos));
}

// Unlike the other calls, the module's result is returned as it is, not passed through Check.
int TElPlayer::GetPlayerMode() {
    Module& m = Loaded();
    return m.state(m.decoder);
}

void TElPlayer::Stop() {
    Module& m = Loaded();
    Check(m.stop(m.decoder));
}

void TElPlayer::Close() {
    Module& m = Loaded();
    Check(m.close(m.decoder));
}

TElPlayerMan::TElPlayerMan(QObject* parent)
    : QObject(parent), player_(std::make_unique<TElPlayer>()) {}

TElPlayerMan::~TElPlayerMan() = default;

TElPlayer* TElPlayerMan::Players(int index) const {
    // Any other index gives nullptr, not an exception.
    return index == 0 ? player_.get() : nullptr;
}
