// What the browser build's C++ calls in the page, and the writable directory kept in IndexedDB.
mergeInto(LibraryManager.library, {
  // Web Share where the browser has it, else the clipboard; 1 when either took the text.
  swingberry_share: function (text) {
    var line = UTF8ToString(text);
    if (navigator.share) {
      navigator.share({ text: line }).catch(function () {});
      return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(line).catch(function () {});
      return 1;
    }
    return 0;
  },

  // The game's copy: kept for the game to read back and written to the browser's clipboard (asynchronously:
  // 1 only says the browser has one).
  swingberry_copy: function (text) {
    Module.clipboardText = UTF8ToString(text);
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(Module.clipboardText).catch(function (failure) {
      err('swingberry: the clipboard was not written: ' + failure);
    });
    return 1;
  },

  // What the page holds of the browser's clipboard (web/page.js), in memory the caller frees; 0 if none.
  swingberry_clipboard: function () {
    var text = Module.clipboardText || '';
    return text ? allocateUTF8(text) : 0;
  },

  // fsync of a file in an IndexedDB directory writes that directory to the database (once for the
  // fsyncs of one task, again if more came while it was writing), so a saved progress file lasts.
  $swingberryPersist: { writing: false, again: false, queued: false, requested: 0 },
  fd_sync__deps: ['$swingberryPersist'],
  fd_sync: function (fd) {
    var stream = SYSCALLS.getStreamFromFD(fd);
    var mount = stream.node.mount;
    if (!mount.type.syncfs) return 0;
    var state = swingberryPersist;
    state.requested++;
    if (Module.filesSyncRequested) Module.filesSyncRequested(state.requested);
    function write() {
      state.queued = false;
      if (state.writing) {
        state.again = true;
        return;
      }
      state.writing = true;
      var covered = state.requested;
      mount.type.syncfs(mount, false, function (failure) {
        state.writing = false;
        if (failure) err('swingberry: the saved files could not be written to IndexedDB: ' + failure);
        if (Module.filesPersisted) Module.filesPersisted(covered);
        if (state.again) {
          state.again = false;
          write();
        }
      });
    }
    if (!state.queued) {
      state.queued = true;
      setTimeout(write, 0);
    }
    return 0;
  },
});
