/* The decoder module ELAMP.ESP: plays one MPEG audio file (MPEG-1, 2 and 2.5, layers I to III)
 * to an audio output, behind a small C interface that the player control reaches with dlopen.
 *
 * Data flows file -> libmpg123 -> SDL2 audio device. The file is opened by elamp_open, checked
 * for MPEG audio and its format read by elamp_init_stream; elamp_play opens the audio device and
 * returns at once. From then on the decoding runs inside SDL's audio callback, on SDL's audio
 * thread, and a watcher thread of the module closes the device when the file has been played
 * out or a stop is asked for. The caller's thread never waits on audio except in elamp_stop,
 * elamp_close and elamp_destroy, which return when playback has ended. The caller's thread and
 * the audio threads share only the state word and the stop request.
 *
 * All functions but elamp_state must be called from one thread at a time (the GUI thread);
 * elamp_state may be called at any time and only reads.
 *
 * States (elamp_state):
 *   0 ELAMP_STATE_NO_INPUT  no input open. After elamp_create, elamp_close, a failed elamp_open,
 *                           and after a file has played to its end (the module then closes the
 *                           input itself, so the same or another file can be opened again).
 *   1 ELAMP_STATE_OPEN      a file is open, not yet prepared (or elamp_init_stream refused it).
 *   2 ELAMP_STATE_READY     the file holds MPEG audio, its format is known: ready to play.
 *   3 ELAMP_STATE_STOPPED   playback was stopped by elamp_stop; the file stays open and a
 *                           later elamp_play starts it again from the start position.
 *   4 ELAMP_STATE_PLAYING   playing in the background.
 *
 * What each call accepts (anything else returns ELAMP_ERR_MODE and changes nothing):
 *   elamp_open         in state 0.                       -> 1, or stays 0 on ELAMP_ERR_INPUT.
 *   elamp_init_stream  in state 1.                       -> 2, or stays 1 on ELAMP_ERR_INPUT.
 *   elamp_play         in state 2 or 3.                  -> 4, or unchanged on ELAMP_ERR_OUTPUT.
 *   elamp_stop         in any state; only 4 changes.     -> 3 (or 0 if the file ended meanwhile).
 *   elamp_close        in any state.                     -> 0.
 */
#ifndef ELAMP_H
#define ELAMP_H

#ifdef __cplusplus
extern "C" {
#endif

#define ELAMP_ABI_VERSION 1

#define ELAMP_STATE_NO_INPUT 0
#define ELAMP_STATE_OPEN 1
#define ELAMP_STATE_READY 2
#define ELAMP_STATE_STOPPED 3
#define ELAMP_STATE_PLAYING 4

#define ELAMP_OK 0
/* The call is not accepted in the current state. */
#define ELAMP_ERR_MODE 2
/* The file cannot be opened (missing, empty name, not a regular file, unreadable) or holds no
 * MPEG audio (WAVE and MIDI files among others). */
#define ELAMP_ERR_INPUT 5
/* No audio output: the audio system cannot start or the device cannot be opened. */
#define ELAMP_ERR_OUTPUT 6

typedef struct elamp_decoder elamp_decoder;

/* ELAMP_ABI_VERSION of the module, so that a caller can refuse a module it does not speak to. */
int elamp_abi_version(void);

/* The file kinds the module decodes, as a file-dialog pattern list: "*.mp1;*.mp2;*.mp3". */
const char* elamp_extensions(void);

/* A new decoder in state 0, or NULL when the decoding library cannot start. */
elamp_decoder* elamp_create(void);

/* Ends any playback, closes the input, releases the audio system; NULL is accepted. */
void elamp_destroy(elamp_decoder* decoder);

/* Opens the file at path (UTF-8) for reading. It must be an existing regular file. */
int elamp_open(elamp_decoder* decoder, const char* path);

/* Checks that the open file holds MPEG audio and reads its format. device is the output device
 * number (0: the system's default output, n > 0: the n-th output device that SDL lists);
 * buffer_size is the size in bytes of one audio buffer handed to the device, rounded down to a
 * power of two frames (at least 256). buffers_count is accepted for compatibility and unused:
 * SDL keeps its own device buffering. */
int elamp_init_stream(elamp_decoder* decoder, int device, int buffers_count, int buffer_size);

/* Starts playback in the background and returns at once. start_ms is where it starts; end_ms,
 * when above start_ms, where it ends (0: at the end of the file). */
int elamp_play(elamp_decoder* decoder, long start_ms, long end_ms);

/* The current state (ELAMP_STATE_*); 0 for NULL. */
int elamp_state(const elamp_decoder* decoder);

/* Ends playback; returns when no more samples go to the device. */
int elamp_stop(elamp_decoder* decoder);

/* Ends playback and closes the input. */
int elamp_close(elamp_decoder* decoder);

#ifdef __cplusplus
}
#endif

#endif
