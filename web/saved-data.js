// Runs inside the program's script, before it starts (a --pre-js of web/CMakeLists.txt).
// The saved data: the program's data folder (SDL's, under /libsdl) is kept in the
// browser's IndexedDB. It is read back before the program starts, and written after
// every save the game makes and when the page is hidden (the game saves then too).
// Nothing is written before the first read has finished: an early write would replace
// a stored save with nothing.
// If the browser refuses storage (a private window, no quota), play goes on in memory
// and the page says once that progress is not kept.

Module['savedData'] = { state: 'loading', writes: 0, busy: false, again: false };

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var saved = Module['savedData'];
  var folder = '/libsdl';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);

  function refuse(error) {
    if (saved.state === 'refused') return;
    saved.state = 'refused';
    console.warn('Saved data can not be kept in this browser: ' + error);
    if (Module['onSavedDataRefused']) Module['onSavedDataRefused']();
  }

  function write() {
    if (saved.state !== 'kept') return;
    if (saved.busy) {
      saved.again = true;
      return;
    }
    saved.busy = true;
    FS.syncfs(false, function (error) {
      saved.busy = false;
      if (error) return refuse(error);
      saved.writes += 1;
      if (saved.again) {
        saved.again = false;
        write();
      }
    });
  }

  addRunDependency('saved-data');
  var finish = function (error) {
    if (error) refuse(error);
    else saved.state = 'kept';
    removeRunDependency('saved-data');
  };
  var available;
  try {
    available = !!indexedDB;
  } catch (error) {
    available = false;  // some private windows throw at the very name
  }
  if (!available) finish('IndexedDB is not available');
  else FS.syncfs(true, finish);

  Module['onSavedDataChanged'] = write;
  // Hidden, the page gets no frames: the game is told at once (it saves), and the data
  // folder is written whether or not that changed it.
  document.addEventListener('visibilitychange', function () {
    var visible = document.visibilityState !== 'hidden';
    if (Module['calledRun'] && Module['_stackora_set_page_visible']) Module['_stackora_set_page_visible'](visible ? 1 : 0);
    if (!visible) write();
  });
  addEventListener('pagehide', write);
});
