#include "ModInstallerData/controller/backgrounds/VideoDecoder.h"
#include "ModInstallerDataCore/formats/FFmpeg.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

namespace
{
using FFmpeg::Check;
using FFmpeg::Owned;

/// Containers that hold their own data. A playlist would name other files or addresses to be opened.
constexpr char Containers[] = "bink,matroska,mov,avi,ogg,asf,mpeg,flv";
constexpr int MostPixels = 4096 * 2304;
constexpr int ReadBufferSize = 64 * 1024;
constexpr AVRational UsualFrameRate{30, 1};

int ReadBuffer(void* buffer, uint8_t* target, int size)
{
    const qint64 count = static_cast<QBuffer*>(buffer)->read(reinterpret_cast<char*>(target), size);
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

int64_t SeekBuffer(void* buffer, int64_t offset, int origin)
{
    auto& bytes = *static_cast<QBuffer*>(buffer);
    if (origin == AVSEEK_SIZE)
        return bytes.size();
    const bool inside = origin == SEEK_SET && offset >= 0 && offset <= bytes.size();
    return inside && bytes.seek(offset) ? offset : AVERROR(EINVAL);
}

class FFmpegDecoder final : public VideoDecoder
{
public:
    explicit FFmpegDecoder(const QByteArray& video)
    {
        bytes.setData(video);
        bytes.open(QIODevice::ReadOnly);
        OpenContainer();
        OpenCodec();
        // Few containers state their number of frames, and a cut-off one states too many.
        while (ReadPacket())
            ++header.Frames;
        Rewind();
    }

    VideoHeader Header() const override { return header; }
    void SetWillLoop(bool loop) override { willLoop = loop; }

    void DoFrame() override
    {
        if (Decode() || (!willLoop && frame->data[0]))
            return;
        Rewind();
        if (!Decode())
            throw FormatError("The video has no frame");
    }

    void CopyToBuffer(QImage& buffer) override
    {
        converter.reset(FFmpeg::sws_getCachedContext(
            converter.release(), frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), buffer.width(),
            buffer.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!converter)
            throw FormatError("The video's colours can't be converted");
        uint8_t* const planes[4] = {buffer.bits()};
        const int pitches[4] = {static_cast<int>(buffer.bytesPerLine())};
        Check(FFmpeg::sws_scale(converter.get(), frame->data, frame->linesize, 0, frame->height, planes, pitches),
              "convert");
        // The converter knows only straight alpha, and the renderer would convert each frame again on the UI thread,
        // into a new picture. QImage's own conversion would allocate for every frame.
        if (buffer.format() == QImage::Format_ARGB32_Premultiplied)
            for (int row = 0; row < buffer.height(); ++row)
            {
                auto* const pixels = reinterpret_cast<QRgb*>(planes[0] + row * pitches[0]);
                std::transform(pixels, pixels + buffer.width(), pixels, [](QRgb pixel) { return qPremultiply(pixel); });
            }
    }

    bool Wait(Clock::Time now) const override { return now < due; }

    void NextFrame(Clock::Time now) override
    {
        // Being a little late does not slow the video down, and a rest is not caught up on.
        due = (now - due < frameDuration ? due : now) + frameDuration;
    }

private:
    void OpenContainer()
    {
        input.reset(FFmpeg::avio_alloc_context(static_cast<uint8_t*>(FFmpeg::av_malloc(ReadBufferSize)), ReadBufferSize,
                                               0, &bytes, ReadBuffer, nullptr, SeekBuffer));
        AVFormatContext* opened = FFmpeg::avformat_alloc_context();
        opened->pb = input.get();
        opened->format_whitelist = FFmpeg::av_strdup(Containers);
        // A failure frees the context.
        Check(FFmpeg::avformat_open_input(&opened, nullptr, nullptr, nullptr), "open");
        container.reset(opened);
        Check(FFmpeg::avformat_find_stream_info(opened, nullptr), "read");
    }

    void OpenCodec()
    {
        const AVCodec* kind = nullptr;
        const int index = FFmpeg::av_find_best_stream(container.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
        stream = container->streams[Check(index, "find a decoder for")];
        codec.reset(FFmpeg::avcodec_alloc_context3(kind));
        Check(FFmpeg::avcodec_parameters_to_context(codec.get(), stream->codecpar), "read");
        codec->max_pixels = MostPixels;
        // A frame is due only every few dozen milliseconds, and one thread decodes it in a few: more threads would
        // only add the cost of handing the work around, and hold a picture each.
        codec->thread_count = 1;
        Check(FFmpeg::avcodec_open2(codec.get(), kind, nullptr), "decode");
        if (codec->width <= 0 || codec->height <= 0)
            throw FormatError("The video has no usable size");

        const AVPixFmtDescriptor* pixels = FFmpeg::av_pix_fmt_desc_get(codec->pix_fmt);
        header = {.Width = codec->width,
                  .Height = codec->height,
                  .HasAlpha = pixels && (pixels->flags & AV_PIX_FMT_FLAG_ALPHA)};
        AVRational rate = FFmpeg::av_guess_frame_rate(container.get(), stream, nullptr);
        if (rate.num <= 0 || rate.den <= 0)
            rate = UsualFrameRate;
        frameDuration = std::chrono::microseconds(std::chrono::seconds(rate.den)) / rate.num;
    }

    /// False at the end, and where the container is damaged.
    bool ReadPacket()
    {
        do
        {
            FFmpeg::av_packet_unref(packet.get());
            if (FFmpeg::av_read_frame(container.get(), packet.get()) < 0)
                return false;
        } while (packet->stream_index != stream->index);
        return true;
    }

    /// False after the last frame, which stays in `frame`.
    bool Decode()
    {
        int result = 0;
        while ((result = FFmpeg::avcodec_receive_frame(codec.get(), received.get())) == AVERROR(EAGAIN))
            Check(FFmpeg::avcodec_send_packet(codec.get(), ReadPacket() ? packet.get() : nullptr), "decode");
        if (result == AVERROR_EOF)
            return false;
        Check(result, "decode");
        std::swap(frame, received);
        return true;
    }

    void Rewind()
    {
        const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        Check(FFmpeg::av_seek_frame(container.get(), stream->index, start, AVSEEK_FLAG_BACKWARD), "rewind");
        FFmpeg::avcodec_flush_buffers(codec.get());
    }

    QBuffer bytes;
    Owned<AVIOContext> input;
    Owned<AVFormatContext> container;
    AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{FFmpeg::av_packet_alloc()};
    Owned<AVFrame> frame{FFmpeg::av_frame_alloc()};
    Owned<AVFrame> received{FFmpeg::av_frame_alloc()};
    Owned<SwsContext> converter;

    VideoHeader header;
    bool willLoop = false;
    std::chrono::microseconds frameDuration{};
    Clock::Time due;
};
} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(QByteArray bytes)
{
    // What matters arrives as an exception and goes to the log.
    FFmpeg::av_log_set_level(AV_LOG_QUIET);
    return std::make_unique<FFmpegDecoder>(bytes);
}
