#include "Jpeg.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// A warning means damaged data (a truncated file is padded with grey by libjpeg): refuse it
// rather than show a half-blank picture. Trace messages (level > 0) are ignored.
void OnEmit(j_common_ptr info, int level) {
    if (level < 0) OnError(info);
}

[[noreturn]] void Fail(const QString& name, const QString& why) {
    throw EPictureError(QStringLiteral("Image illisible « %1 » : %2").arg(name, why).toStdString());
}

// setjmp lives in small functions that modify no local object after it, so that a decoding
// error jumps back safely; the QImage is created outside them.
bool StartDecoding(jpeg_decompress_struct* info, ErrorManager* err, const QByteArray& bytes) {
    if (setjmp(err->jump)) return false;
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(info, TRUE);
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    return true;
}

bool ReadRows(jpeg_decompress_struct* info, ErrorManager* err, uchar* bits, qsizetype stride) {
    if (setjmp(err->jump)) return false;
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = bits + qsizetype(info->output_scanline) * stride;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes, const QString& name) {
    if (bytes.isEmpty()) Fail(name, QStringLiteral("fichier vide ou absent"));

    jpeg_decompress_struct info{};
    ErrorManager err{};
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnEmit;
    jpeg_create_decompress(&info);
    QImage image;
    bool ok = StartDecoding(&info, &err, bytes);
    if (ok) {
        image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
        ok = !image.isNull() && ReadRows(&info, &err, image.bits(), image.bytesPerLine());
    }
    jpeg_destroy_decompress(&info);
    if (!ok) Fail(name, QString::fromLocal8Bit(err.message));
    return image;
}

QImage LoadJpeg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(path, QStringLiteral("introuvable"));
    return DecodeJpeg(file.readAll(), path);
}
