// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Jpeg.h"

#include <cstdio>
#include <csetjmp>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace lumora {

namespace {

// libjpeg's messages are English and technical ("Corrupt JPEG data:
// premature end of data segment"), and the people who read ours are pupils
// and teachers: each message code is said in Polish by what it means for
// the picture.
const char* polishReason(int code)
{
    switch (code) {
    case JERR_NO_SOI:
        return "to nie jest plik JPEG";
    case JERR_INPUT_EMPTY:
    case JERR_INPUT_EOF:
    case JWRN_JPEG_EOF:
        return "plik jest ucięty, brakuje części obrazu";
    case JERR_OUT_OF_MEMORY:
    case JERR_TOO_LITTLE_DATA:
        return "za mało pamięci na ten obraz";
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
        return "obraz jest za duży";
    case JERR_EMPTY_IMAGE:
        return "obraz nie ma ani jednego piksela";
    case JERR_ARITH_NOTIMPL:
    case JERR_NOT_COMPILED:
    case JERR_NOTIMPL:
    case JERR_SOF_UNSUPPORTED:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_BAD_PRECISION:
        return "tego rodzaju plików JPEG program nie odczytuje";
    default:
        return "dane obrazu są uszkodzone";
    }
}

// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to the setjmp in the decoding function, which then cleans
// up and gives an error. Messages go to the structure, not to stderr.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    const char* message;
    const char* lastWarning;
};

void onError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->message = polishReason(cinfo->err->msg_code);
    std::longjmp(err->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (level < 0) { // a warning; higher levels are trace messages
        ++cinfo->err->num_warnings;
        // A file cut short is reported as such, whatever the decoder
        // stumbles over afterwards in the missing part.
        if (err->lastWarning != polishReason(JWRN_JPEG_EOF))
            err->lastWarning = polishReason(cinfo->err->msg_code);
    }
}

void installErrorManager(ErrorManager& err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    err.message = "";
    err.lastWarning = "";
}

// A progressive picture can be made of any number of scans, each of which
// walks the whole picture; damaged data that repeats scans endlessly would
// keep the decoder busy for minutes. No honest picture needs this many.
constexpr long kMaxScans = 1000;

struct Progress {
    jpeg_progress_mgr pub;
};

void onProgress(j_common_ptr cinfo)
{
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->is_decompressor && d->input_scan_number > kMaxScans) {
        reinterpret_cast<ErrorManager*>(cinfo->err)->message = "obraz składa się z za wielu przebiegów";
        std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 2);
    }
}

// Everything the decoder touches lives here, outside the function that calls
// setjmp, so that nothing it changes is lost by the jump back.
struct DecodeJob {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    Progress progress;
    QImage image;
    QString failure;
    QSize atLeast;      // empty: decode at full size
    QSize originalSize; // the picture's own size, as its header gives it
    bool headerOnly = false;
};

// Sets the decoder to the smallest scale M/8 (M from 1 to 8) whose output
// still covers `atLeast`; full size when even that is smaller. The IDCT then
// produces the smaller picture directly, which is several times faster and
// takes a fraction of the memory of a full decode followed by a resize.
void chooseScale(j_decompress_ptr cinfo, QSize atLeast)
{
    for (unsigned m = 1; m <= 8; ++m) {
        cinfo->scale_num = m;
        cinfo->scale_denom = 8;
        jpeg_calc_output_dimensions(cinfo);
        if (cinfo->output_width >= unsigned(atLeast.width()) && cinfo->output_height >= unsigned(atLeast.height()))
            return;
    }
}

// Refuses a picture wider or taller than the limit before pixel memory is
// taken; `after` says which size that was.
bool tooLarge(DecodeJob* job, JDIMENSION width, JDIMENSION height, int limit, const QString& after)
{
    if (width <= unsigned(limit) && height <= unsigned(limit))
        return false;
    job->failure = QStringLiteral("obraz JPEG jest za duży (%1 × %2%3, najwyżej %4 × %4)")
                       .arg(width)
                       .arg(height)
                       .arg(after)
                       .arg(limit);
    return true;
}

bool runDecode(DecodeJob* job, const QByteArray* data)
{
    if (setjmp(job->err.jump)) {
        job->failure = QString::fromUtf8(job->err.message);
        return false;
    }
    jpeg_create_decompress(&job->cinfo);
    // Upper bound for the decoder's own buffers (a progressive picture of
    // the largest accepted size needs about 400 MB); more is refused.
    job->cinfo.mem->max_memory_to_use = 512L * 1024 * 1024;
    job->progress.pub.progress_monitor = onProgress;
    job->cinfo.progress = &job->progress.pub;
    jpeg_mem_src(&job->cinfo, reinterpret_cast<const unsigned char*>(data->constData()),
                 static_cast<unsigned long>(data->size()));
    jpeg_read_header(&job->cinfo, TRUE);
    job->originalSize = QSize(int(job->cinfo.image_width), int(job->cinfo.image_height));
    if (job->headerOnly)
        return true;
    const int maxSide = job->atLeast.isEmpty() ? kMaxJpegSide : kMaxScaledJpegSourceSide;
    if (tooLarge(job, job->cinfo.image_width, job->cinfo.image_height, maxSide, QString()))
        return false;
    job->cinfo.out_color_space = JCS_RGB;
    if (!job->atLeast.isEmpty()) {
        chooseScale(&job->cinfo, job->atLeast);
        if (tooLarge(job, job->cinfo.output_width, job->cinfo.output_height, kMaxJpegSide,
                     QStringLiteral(" po zmniejszeniu")))
            return false;
    }
    jpeg_start_decompress(&job->cinfo);
    if (job->cinfo.output_components != 3) {
        job->failure = QStringLiteral("nieobsługiwany układ kolorów JPEG");
        return false;
    }
    job->image = QImage(int(job->cinfo.output_width), int(job->cinfo.output_height), QImage::Format_RGB888);
    if (job->image.isNull()) {
        job->failure = QStringLiteral("brak pamięci na obraz");
        return false;
    }
    while (job->cinfo.output_scanline < job->cinfo.output_height) {
        JSAMPROW row = job->image.scanLine(int(job->cinfo.output_scanline));
        jpeg_read_scanlines(&job->cinfo, &row, 1);
    }
    jpeg_finish_decompress(&job->cinfo);
    return true;
}

struct EncodeJob {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

bool runEncode(EncodeJob* job, const QImage* rgb, int quality)
{
    if (setjmp(job->err.jump))
        return false;
    jpeg_create_compress(&job->cinfo);
    jpeg_mem_dest(&job->cinfo, &job->buffer, &job->size);
    job->cinfo.image_width = JDIMENSION(rgb->width());
    job->cinfo.image_height = JDIMENSION(rgb->height());
    job->cinfo.input_components = 3;
    job->cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&job->cinfo);
    jpeg_set_quality(&job->cinfo, quality, TRUE);
    jpeg_start_compress(&job->cinfo, TRUE);
    while (job->cinfo.next_scanline < job->cinfo.image_height) {
        JSAMPROW row = const_cast<uchar*>(rgb->constScanLine(int(job->cinfo.next_scanline)));
        jpeg_write_scanlines(&job->cinfo, &row, 1);
    }
    jpeg_finish_compress(&job->cinfo);
    return true;
}

} // namespace

bool looksLikeJpeg(const QByteArray& data)
{
    return data.size() >= 3 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8 && uchar(data[2]) == 0xFF;
}

namespace {

Result<QImage> decode(const QByteArray& data, QSize atLeast, JpegWarnings* warnings, QSize* originalSize,
                      bool headerOnly = false)
{
    if (data.isEmpty())
        return Error { QStringLiteral("pusty plik JPEG") };
    DecodeJob job;
    job.atLeast = atLeast;
    job.headerOnly = headerOnly;
    std::memset(&job.cinfo, 0, sizeof job.cinfo);
    std::memset(&job.progress, 0, sizeof job.progress);
    installErrorManager(job.err);
    job.cinfo.err = &job.err.pub;
    const bool ok = runDecode(&job, &data);
    jpeg_destroy_decompress(&job.cinfo);
    if (warnings) {
        warnings->count = int(job.err.pub.num_warnings);
        warnings->last = QString::fromUtf8(job.err.lastWarning);
    }
    if (originalSize)
        *originalSize = job.originalSize;
    if (!ok)
        return Error { QStringLiteral("uszkodzony obraz JPEG: %1").arg(job.failure) };
    return std::move(job.image);
}

} // namespace

Result<QImage> decodeJpeg(const QByteArray& data, JpegWarnings* warnings)
{
    return decode(data, QSize(), warnings, nullptr);
}

Result<QImage> decodeJpegScaled(const QByteArray& data, QSize atLeast, JpegWarnings* warnings, QSize* originalSize)
{
    // A size of zero would pick the smallest scale; ask for at least a pixel.
    return decode(data, atLeast.expandedTo(QSize(1, 1)), warnings, originalSize);
}

Result<QSize> readJpegSize(const QByteArray& data)
{
    QSize size;
    auto header = decode(data, QSize(), nullptr, &size, true);
    if (!header)
        return header.error();
    return size;
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    EncodeJob job;
    std::memset(&job.cinfo, 0, sizeof job.cinfo);
    installErrorManager(job.err);
    job.cinfo.err = &job.err.pub;
    const bool ok = runEncode(&job, &rgb, qBound(1, quality, 100));
    jpeg_destroy_compress(&job.cinfo);
    QByteArray out;
    if (ok && job.buffer)
        out = QByteArray(reinterpret_cast<const char*>(job.buffer), qsizetype(job.size));
    std::free(job.buffer);
    return out;
}

} // namespace lumora
