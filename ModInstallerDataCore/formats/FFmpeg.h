#pragma once

#include "ModInstallerDataCore/platform/Error.h"

#include <memory>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

/// FFmpeg's handles and result codes in the terms of this program. Whoever includes this links FFmpeg.
namespace FFmpeg
{
struct Release
{
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* converter) const { sws_freeContext(converter); }
    void operator()(AVIOContext* input) const
    {
        av_free(input->buffer);
        avio_context_free(&input);
    }
};

template <typename Handle>
using Owned = std::unique_ptr<Handle, Release>;

/// Returns a result that is no error code. Otherwise throws `FormatError`: "Can't <action> the video: <reason>".
inline int Check(int result, const char* action)
{
    if (result >= 0)
        return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw FormatError(QString("Can't %1 the video: %2").arg(action, reason));
}
} // namespace FFmpeg
