// The game's picture on the page, scaled as the window's sharp mode scales it, at the display's own pixels.
Module.vyrexScreen = (function () {
  const canvas = document.getElementById('screen');
  const area = canvas.parentElement;
  const context = canvas.getContext('2d', { alpha: false });
  // The game's pixels one for one, and the same halved for a picture shown below 1:1.
  const picture = document.createElement('canvas');
  const pictureContext = picture.getContext('2d', { alpha: false });
  const halves = [];
  let shown = false;
  // The host's picture made at the box's own pixels (showScaled), of a picture of this size.
  let scaledFrom = null;
  let room = null;  // the area's size in CSS pixels, and in device pixels where the browser says

  // The largest rectangle of the picture's aspect in the output, centred, rounded as the window
  // rounds it, so an area of exactly 4:3 gets no bar.
  function fit(outputW, outputH, pictureW, pictureH) {
    let w, h;
    if (outputW * pictureH > outputH * pictureW) {
      h = outputH;
      w = Math.floor((outputH * pictureW + Math.floor(pictureH / 2)) / pictureH);
    } else {
      w = outputW;
      h = Math.floor((outputW * pictureH + Math.floor(pictureW / 2)) / pictureW);
    }
    w = Math.min(Math.max(w, 1), outputW);
    h = Math.min(Math.max(h, 1), outputH);
    return { x: Math.floor((outputW - w) / 2), y: Math.floor((outputH - h) / 2), w: w, h: h };
  }

  function sized(c, width, height) {
    if (c.width !== width || c.height !== height) {
      c.width = width;
      c.height = height;
    }
    return c;
  }

  // The area in device pixels: the exact count where the browser gives one that agrees with the
  // CSS size (an emulated screen's does not), else the CSS size times the pixel ratio.
  function devicePixels() {
    const ratio = window.devicePixelRatio || 1;
    let width = Math.round(room.cssWidth * ratio);
    let height = Math.round(room.cssHeight * ratio);
    if (room.deviceWidth !== undefined && Math.abs(room.deviceWidth - width) <= 1 &&
        Math.abs(room.deviceHeight - height) <= 1) {
      width = room.deviceWidth;
      height = room.deviceHeight;
    }
    return { width: width, height: height, ratio: ratio };
  }

  // Mended: the picture was scaled by nearest neighbour alone, so lines alternated between one
  // and two pixels wide. Sharp: every game pixel becomes the same whole block, the smallest multiple at least as large
  // as the target, drawn here by nearest neighbour; the one smoothing step only ever shrinks,
  // so a one-pixel line stays at most two device pixels wide. That step is the browser's own
  // linear filter as it fits the canvas to its box. The host makes the same picture itself at the
  // box's size (showScaled, platform/web/sharp_scaling.cpp) down to half the picture's size, which
  // costs far less than the browser's scaling of the multiple; this is for the smaller boxes.
  function render() {
    if (scaledFrom) {
      // The host makes the picture again at the new size.
      Module._vyrex_redraw();
      return;
    }
    if (!shown || !room) return;
    const output = devicePixels();
    if (output.width === 0 || output.height === 0) return;
    const t = fit(output.width, output.height, picture.width, picture.height);
    const multiple = Math.max(1, Math.ceil(t.w / picture.width), Math.ceil(t.h / picture.height));
    let source = picture;
    // Decided: below 1:1 one filtered step of less than a half would fall between the pixels of
    // a line and break it into dashes; the picture is halved first (each halving averages 2 x 2
    // pixels) until the last step shrinks it by no more than half.
    for (let level = 0; multiple === 1 && (source.width > 2 * t.w || source.height > 2 * t.h); ++level) {
      if (!halves[level]) halves[level] = document.createElement('canvas');
      const half = sized(halves[level], Math.ceil(source.width / 2), Math.ceil(source.height / 2));
      const halfContext = half.getContext('2d', { alpha: false });
      halfContext.imageSmoothingEnabled = true;
      halfContext.imageSmoothingQuality = 'low';
      halfContext.drawImage(source, 0, 0, half.width, half.height);
      source = half;
    }
    sized(canvas, source.width * multiple, source.height * multiple);
    context.imageSmoothingEnabled = false;
    context.drawImage(source, 0, 0, canvas.width, canvas.height);
    place(t, output.ratio);
  }

  // The box lies on whole device pixels, so the browser has no other scaling to do.
  function place(t, ratio) {
    const style = canvas.style;
    style.left = t.x / ratio + 'px';
    style.top = t.y / ratio + 'px';
    style.width = t.w / ratio + 'px';
    style.height = t.h / ratio + 'px';
  }

  // The box of a picture of width x height in device pixels, where the page is laid out.
  function box(width, height) {
    if (!room) return null;
    const output = devicePixels();
    if (output.width === 0 || output.height === 0) return null;
    return { t: fit(output.width, output.height, width, height), ratio: output.ratio };
  }

  function resized(entries) {
    const entry = entries[entries.length - 1];
    room = { cssWidth: entry.contentRect.width, cssHeight: entry.contentRect.height };
    if (entry.devicePixelContentBoxSize) {
      room.deviceWidth = entry.devicePixelContentBoxSize[0].inlineSize;
      room.deviceHeight = entry.devicePixelContentBoxSize[0].blockSize;
    }
    render();
  }

  const observer = new ResizeObserver(resized);
  try {
    observer.observe(area, { box: 'device-pixel-content-box' });
  } catch (error) {
    observer.observe(area);
  }
  // A zoom or a move to another screen changes the pixel ratio, not always the area.
  function watchRatio() {
    const query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function () {
      render();
      watchRatio();
    }, { once: true });
  }
  watchRatio();

  function pixelsAt(pointer, width, height) {
    return new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4), width, height);
  }

  return {
    // The size in device pixels a picture of width x height is shown at, as width * 65536 + height;
    // 0 before the page is laid out.
    boxFor: function (width, height) {
      const b = box(width, height);
      return b ? b.t.w * 65536 + b.t.h : 0;
    },
    // Width x height RGBA pixels at pointer, a picture of pictureWidth x pictureHeight the host
    // made at its box's size (boxFor), go on the canvas as they are: rows firstRow up to endRow,
    // the others being there already.
    showScaled: function (pointer, width, height, pictureWidth, pictureHeight, firstRow, endRow) {
      const b = box(pictureWidth, pictureHeight);
      scaledFrom = { width: pictureWidth, height: pictureHeight };
      shown = true;
      sized(canvas, width, height);
      context.putImageData(pixelsAt(pointer, width, height), 0, 0, 0, firstRow, width, endRow - firstRow);
      if (b) place(b.t, b.ratio);
    },
    holdsScaled: function () { return scaledFrom !== null; },
    // Width x height RGBA pixels at pointer in the game's memory become the picture, which the page scales.
    show: function (pointer, width, height) {
      scaledFrom = null;
      sized(picture, width, height);
      pictureContext.putImageData(pixelsAt(pointer, width, height), 0, 0);
      shown = true;
      render();
    },
    // The picture at its own size, as the game left it.
    picture: function () {
      if (scaledFrom) {
        const pointer = Module._vyrex_shown_rgba();
        sized(picture, scaledFrom.width, scaledFrom.height);
        pictureContext.putImageData(pixelsAt(pointer, scaledFrom.width, scaledFrom.height), 0, 0);
      }
      return picture;
    },
  };
})();
