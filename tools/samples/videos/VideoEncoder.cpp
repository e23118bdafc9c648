#include "tools/samples/videos/VideoEncoder.h"

#include "ModInstallerDataCore/formats/FFmpeg.h"

extern "C"
{
#include <libavutil/opt.h>
}

namespace SampleGames
{
namespace
{
using FFmpeg::Check;
using FFmpeg::Owned;

Owned<AVCodecContext> OpenEncoder(const QImage& sample)
{
    const bool alpha = sample.hasAlphaChannel();
    const AVCodec* kind = avcodec_find_encoder(alpha ? AV_CODEC_ID_PNG : AV_CODEC_ID_H264);
    Owned<AVCodecContext> codec(avcodec_alloc_context3(kind));
    codec->width = sample.width();
    codec->height = sample.height();
    codec->pix_fmt = alpha ? AV_PIX_FMT_RGBA : AV_PIX_FMT_YUV420P;
    codec->time_base = {1, VideoFrameRate};
    codec->framerate = {VideoFrameRate, 1};
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The videos are made side by side, so one thread each: the encoder's own threads each hold frames of their own,
    // and with as many as the machine has cores, making a game's videos took 9 GiB.
    codec->thread_count = 1;
    if (!alpha)
    {
        // The window decodes a frame of its background every few dozen milliseconds for as long as it is open, so the
        // videos are made cheap to decode: without arithmetic coding and the deblocking filter, a frame takes half
        // the time. The slower preset keeps the picture as it was at a third less in size.
        av_opt_set(codec->priv_data, "preset", "medium", 0);
        av_opt_set(codec->priv_data, "tune", "fastdecode", 0);
        av_opt_set(codec->priv_data, "crf", "20", 0);
    }
    Check(avcodec_open2(codec.get(), kind, nullptr), "encode");
    return codec;
}

void FreeOutput(AVFormatContext* container)
{
    uint8_t* bytes = nullptr;
    avio_close_dyn_buf(container->pb, &bytes);
    av_free(bytes);
    avformat_free_context(container);
}

class VideoWriter
{
public:
    explicit VideoWriter(const QImage& sample) : codec(OpenEncoder(sample))
    {
        container->oformat = av_guess_format("matroska", nullptr, nullptr);
        container->flags |= AVFMT_FLAG_BITEXACT;
        Check(avio_open_dyn_buf(&container->pb), "write");
        stream = avformat_new_stream(container.get(), nullptr);
        stream->avg_frame_rate = codec->framerate;
        Check(avcodec_parameters_from_context(stream->codecpar, codec.get()), "write");
        Check(avformat_write_header(container.get(), nullptr), "write");

        frame->width = codec->width;
        frame->height = codec->height;
        frame->format = codec->pix_fmt;
        frame->pts = 0;
        Check(av_frame_get_buffer(frame.get(), 0), "encode");
        converter.reset(sws_getContext(frame->width, frame->height, AV_PIX_FMT_RGB32, frame->width, frame->height,
                                       codec->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr));
    }

    void Add(const QImage& picture)
    {
        const QImage straight = picture.hasAlphaChannel() ? picture.convertedTo(QImage::Format_ARGB32) : picture;
        const uint8_t* const planes[4] = {straight.constBits()};
        const int pitches[4] = {static_cast<int>(straight.bytesPerLine())};
        Check(av_frame_make_writable(frame.get()), "encode");
        sws_scale(converter.get(), planes, pitches, 0, frame->height, frame->data, frame->linesize);
        Encode(frame.get());
        ++frame->pts;
    }

    QByteArray Finish()
    {
        Encode(nullptr);
        Check(av_write_trailer(container.get()), "write");
        uint8_t* bytes = nullptr;
        const int size = avio_get_dyn_buf(container->pb, &bytes);
        return {reinterpret_cast<const char*>(bytes), size};
    }

private:
    /// Null asks for the frames that the encoder still holds.
    void Encode(const AVFrame* next)
    {
        Check(avcodec_send_frame(codec.get(), next), "encode");
        while (avcodec_receive_packet(codec.get(), packet.get()) == 0)
        {
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            Check(av_interleaved_write_frame(container.get(), packet.get()), "write");
        }
    }

    Owned<AVCodecContext> codec;
    std::unique_ptr<AVFormatContext, decltype(&FreeOutput)> container{avformat_alloc_context(), FreeOutput};
    AVStream* stream = nullptr;
    Owned<AVFrame> frame{av_frame_alloc()};
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<SwsContext> converter;
};
} // namespace

QByteArray EncodeVideo(int frameCount, const std::function<QImage(int)>& frame)
{
    av_log_set_level(AV_LOG_QUIET);
    const QImage first = frame(0);
    VideoWriter writer(first);
    for (int index = 0; index < frameCount; ++index)
        writer.Add(index == 0 ? first : frame(index));
    return writer.Finish();
}
} // namespace SampleGames
