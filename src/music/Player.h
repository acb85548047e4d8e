// The player control: TElPlayerMan holds one TElPlayer item, which loads the decoder module
// ELAMP.ESP and drives it through its C interface (src/decoder/elamp.h).
//
// Data flows from the item's settings into the module: LoadModule reads the file named by
// PathToDLL, checks that its bytes equal the module compiled into the program (the resource
// "MP3AMP" of type "EXEFILE") and only then loads it with dlopen; Open hands over InputName,
// InitStream the output device and buffer size, Play the start and end positions. The module
// plays on threads of its own; GetPlayerMode reads its state (0 no input open, 4 playing; the
// other states are listed in elamp.h). Every refusal leaves as a TElSException with a fixed code
// and message. All calls belong to the GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <memory>
#include <string>

// A refusal of the player, with its code and fixed message:
//   2 "Incorrect decoder mode"      the operation is not accepted in the current state
//   5 "Input stream failure"        the file cannot be opened or holds no MPEG audio
//   6 "Output device failure"       no audio output can be opened
//  10 "Failed to load or initialize decoder module"
//  11 "Module not initialized"      any operation but setting InputName without a loaded module
class TElSException : public std::exception {
public:
    explicit TElSException(int code);
    int Code() const { return code_; }
    QString Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

    // The fixed message of a code.
    static QString MessageOf(int code);

private:
    int code_;
    QString message_;
    std::string utf8_;
};

enum TInputMode { imFile };
enum TOutputMode { omMMSystem };

class TElPlayer {
public:
    TElPlayer();
    ~TElPlayer(); // ends playback and unloads the module
    TElPlayer(const TElPlayer&) = delete;
    TElPlayer& operator=(const TElPlayer&) = delete;

    // Settings, as the main menu's window description gives them; positions in milliseconds.
    // The module has one input mode, one output mode, no equaliser and no priority setting, so
    // those four stay here; BuffersCount is handed over and unused (SDL keeps its own buffers).
    TInputMode InputMode = imFile;
    TOutputMode OutputMode = omMMSystem;
    int OutputDevNum = 0; // 0: the default output
    int Priority = 0;
    int StartPos = 0;
    int EndPos = 0; // 0: up to the end of the file
    int BuffersCount = 8;
    int BufferSize = 16384;
    bool UseEqualizer = false;

    QString PathToDLL() const { return pathToDll_; }
    void SetPathToDLL(const QString& path) { pathToDll_ = path; }

    QString InputName() const { return inputName_; }
    // Accepted without a module, and with one only while no input is open (state 0).
    void SetInputName(const QString& name);

    // Loads the module at PathToDLL (a loaded one is unloaded first). Code 10 when the file
    // cannot be read, differs from the compiled-in module, or does not load.
    void LoadModule();
    bool ModuleLoaded() const { return module_ != nullptr; }

    void Open();
    void InitStream();
    void Play();
    int GetPlayerMode();
    void Stop();  // returns when playback has ended
    void Close(); // returns when playback has ended and the input is closed: state 0

private:
    struct Module;
    Module& Loaded(); // the module, or code 11
    void Unload();

    QString pathToDll_ = QStringLiteral("C:\\WINDOWS\\SYSTEM\\ELAMP.ESP");
    QString inputName_;
    std::unique_ptr<Module> module_;
};

// The player component: one item, item 0, created with the settings above. Destroying it ends
// playback and unloads the module.
class TElPlayerMan : public QObject {
    Q_OBJECT
public:
    explicit TElPlayerMan(QObject* parent = nullptr);
    ~TElPlayerMan() override;

    int PlayersCount() const { return 1; }
    // Item `index` of the collection; nullptr for an index out of range.
    TElPlayer* Players(int index) const;

private:
    std::unique_ptr<TElPlayer> player_;
};
