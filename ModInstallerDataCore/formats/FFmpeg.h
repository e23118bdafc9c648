#pragma once

#include "ModInstallerDataCore/platform/Error.h"
#include "ModInstallerDataCore/platform/SharedLibrary.h"

#include <memory>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

/// FFmpeg's handles, functions and result codes in the terms of this program.
namespace FFmpeg
{
/// With the codecs and the utilities, which it depends on.
inline constexpr Platform::SharedLibrary Containers{"avformat", LIBAVFORMAT_VERSION_MAJOR};
inline constexpr Platform::SharedLibrary Scaling{"swscale", LIBSWSCALE_VERSION_MAJOR};

// FFmpeg brings over a hundred libraries with it; linking them would double the time that every window takes to
// appear.
KORVATH_ON_DEMAND(Containers, av_find_best_stream);
KORVATH_ON_DEMAND(Containers, av_frame_alloc);
KORVATH_ON_DEMAND(Containers, av_frame_free);
KORVATH_ON_DEMAND(Containers, av_free);
KORVATH_ON_DEMAND(Containers, av_guess_frame_rate);
KORVATH_ON_DEMAND(Containers, av_log_set_level);
KORVATH_ON_DEMAND(Containers, av_malloc);
KORVATH_ON_DEMAND(Containers, av_packet_alloc);
KORVATH_ON_DEMAND(Containers, av_packet_free);
KORVATH_ON_DEMAND(Containers, av_packet_unref);
KORVATH_ON_DEMAND(Containers, av_pix_fmt_desc_get);
KORVATH_ON_DEMAND(Containers, av_read_frame);
KORVATH_ON_DEMAND(Containers, av_seek_frame);
KORVATH_ON_DEMAND(Containers, av_strdup);
KORVATH_ON_DEMAND(Containers, av_strerror);
KORVATH_ON_DEMAND(Containers, avcodec_alloc_context3);
KORVATH_ON_DEMAND(Containers, avcodec_flush_buffers);
KORVATH_ON_DEMAND(Containers, avcodec_free_context);
KORVATH_ON_DEMAND(Containers, avcodec_open2);
KORVATH_ON_DEMAND(Containers, avcodec_parameters_to_context);
KORVATH_ON_DEMAND(Containers, avcodec_receive_frame);
KORVATH_ON_DEMAND(Containers, avcodec_send_packet);
KORVATH_ON_DEMAND(Containers, avformat_alloc_context);
KORVATH_ON_DEMAND(Containers, avformat_close_input);
KORVATH_ON_DEMAND(Containers, avformat_find_stream_info);
KORVATH_ON_DEMAND(Containers, avformat_open_input);
KORVATH_ON_DEMAND(Containers, avio_alloc_context);
KORVATH_ON_DEMAND(Containers, avio_context_free);
KORVATH_ON_DEMAND(Scaling, sws_freeContext);
KORVATH_ON_DEMAND(Scaling, sws_getCachedContext);
KORVATH_ON_DEMAND(Scaling, sws_scale);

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
