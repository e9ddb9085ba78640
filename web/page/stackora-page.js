// The page around the game: the program's options from the page's address, the
// picture's place in the window, the loading bar, the tap that starts the game (and
// lets it play sound), the Chinese and Japanese fonts when the game shows one of those
// languages, and the service worker that keeps the page for offline visits.
'use strict';

(() => {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const start = document.getElementById('start');
  const notice = document.getElementById('notice');
  const PORTRAIT = 9 / 16;  // the desktop's window, for a window that is not portrait
  const TALLEST = 9 / 21;   // windows taller than the tallest phones are letterboxed too

  function say(text) {
    notice.textContent = text;
    notice.hidden = false;
    setTimeout(() => { notice.hidden = true; }, 6000);
  }

  // ?size=WxH fixes the picture's pixels (scripts count in them); otherwise the picture
  // takes the window's shape when it is portrait, at the screen's real pixel density.
  // The shape is taken when the game starts and kept: the game lays its screen out for it.
  const fixedSize = /^(\d+)x(\d+)$/.exec(params.get('size') || '');
  function pictureAspect() {
    if (fixedSize) return fixedSize[1] / fixedSize[2];
    const windowAspect = innerWidth / Math.max(1, innerHeight);
    return windowAspect <= PORTRAIT && windowAspect >= TALLEST ? windowAspect : PORTRAIT;
  }
  let aspect = pictureAspect();

  // The letterboxed box of the picture in the window, and its size in device pixels.
  function layout() {
    let width = innerWidth, height = innerWidth / aspect;
    if (height > innerHeight) {
      height = innerHeight;
      width = innerHeight * aspect;
    }
    const style = document.documentElement.style;
    style.setProperty('--left', `${(innerWidth - width) / 2}px`);
    style.setProperty('--top', `${(innerHeight - height) / 2}px`);
    style.setProperty('--width', `${width}px`);
    style.setProperty('--height', `${height}px`);
    const pixels = Math.max(1, Math.round(width * devicePixelRatio));
    return [pixels, Math.max(1, Math.round(pixels / aspect))];
  }
  let started = false;  // the program runs and takes new pixel sizes
  function relayout() {
    if (!started) aspect = pictureAspect();
    const [w, h] = layout();
    if (started && !fixedSize) Module._stackora_set_pixel_size(w, h);
  }
  layout();
  addEventListener('resize', relayout);
  // A change of pixel density (a window dragged to another screen, zoom) is no resize.
  (function watchDensity() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      relayout();
      watchDensity();
    }, { once: true });
  })();

  // No page scroll, zoom, text selection or context menu: the whole window is the game's.
  for (const type of ['touchmove', 'gesturestart', 'dblclick', 'contextmenu', 'wheel'])
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });

  // Every desktop option as a query: ?seed=7&autoplay&drops=0,30 gives --seed 7 --autoplay
  // --drops 0,30; an option of two values takes them separated by a space (+).
  function programArguments(scriptFile, [pixelWidth, pixelHeight]) {
    const args = [];
    for (const [name, value] of params) {
      args.push(`--${name}`);
      if (name === 'script') args.push(scriptFile);
      else if (value !== '') args.push(...value.split(' '));
    }
    if (!fixedSize) args.push('--size', `${pixelWidth}x${pixelHeight}`);
    return args;
  }

  // The language as the game will choose it: the one asked for, or the browser's first.
  const locale = params.get('lang') || (navigator.languages && navigator.languages[0]) || navigator.language || '';
  const showsCjk = /^(ja|zh)(?![a-z])/i.test(locale);

  // The program starts on the player's tap, once its code, data and saves are in.
  let scriptText = null, scriptFile = null;
  let waitingForTap = false;
  function offerStart() {
    loading.hidden = true;
    start.hidden = false;
    waitingForTap = true;
    Module.startOffered = performance.now();
  }
  function onTap(event) {
    event.preventDefault();
    if (!waitingForTap) return;
    waitingForTap = false;
    start.hidden = true;
    // Made inside the tap, the game's sound may play; SDL takes this one.
    const AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (AudioContextType) {
      Module.SDL2 = Module.SDL2 || {};
      Module.SDL2.audioContext = new AudioContextType();
      Module.SDL2.audioContext.resume();
    }
    if (scriptText !== null) {
      Module.FS.mkdirTree('/scripts');
      Module.FS.writeFile(scriptFile, scriptText);
    }
    canvas.focus();
    aspect = pictureAspect();
    Module.arguments = programArguments(scriptFile, layout());
    started = true;
    Module.startedAt = performance.now();
    Module.callMain(Module.arguments);
  }
  start.addEventListener('pointerup', onTap);
  // The tap must not reach the game too: no mouse events made up from it afterwards.
  start.addEventListener('touchend', (event) => event.preventDefault());
  addEventListener('keydown', (event) => {
    if (waitingForTap && (event.key === 'Enter' || event.key === ' ')) onTap(event);
  });

  window.Module = {
    canvas,
    arguments: [],
    noInitialRun: true,
    setStatus(text) {
      const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (parts) progress.style.width = `${Math.round(Math.min(1, parts[1] / parts[2]) * 100)}%`;
    },
    onRuntimeInitialized: offerStart,
    onSavedDataRefused() {
      say('This browser does not let the game keep your progress: it is lost when the page closes.');
    },
    onFirstFrame() {
      Module.firstFrameAt = performance.now();
    },
    onProgramEnd(status) {
      Module.programEnded = status;
      say(status === 0 ? 'The game has ended. Reload the page to play again.' : `The game stopped (status ${status}).`);
    },
    onAbort(what) {
      say(`The game stopped: ${what}`);
    },
  };

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.async = false;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${src} could not be loaded`));
      document.body.appendChild(script);
    });
  }

  async function run() {
    // A script named in the address comes from the page's folder, into the program's files.
    if (params.has('script')) {
      const name = params.get('script');
      const response = await fetch(new URL(name, location.href));
      if (!response.ok) throw new Error(`the script ${name} could not be fetched (${response.status})`);
      scriptText = await response.text();
      scriptFile = `/scripts/${name.split('/').pop()}`;
    }
    // In this order: the data packages hook into the program's start, which waits for them.
    const packages = ['stackora-data.js'];
    if (showsCjk) packages.push('cjk-fonts.js');
    await Promise.all([...packages, 'stackora.js'].map(loadScript));
  }
  run().catch((error) => {
    say(`The game could not start: ${error.message}`);
    throw error;
  });

  if ('serviceWorker' in navigator) {
    addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch((e) => console.warn(e)));
  }
})();
