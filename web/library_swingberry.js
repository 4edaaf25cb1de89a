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

  // A text field of the game open: the page's hidden text input takes the focus, so that a phone shows its
  // keyboard. A desktop's keys still reach SDL on the window, which types and erases with them and cancels
  // their default, so none of them changes the input. What changes it comes from a phone's keyboard
  // without such keys (key code 229, composed words): handed to the game as text, and the input emptied,
  // so that Backspace finds it empty and is sent as a key again.
  $swingberryKeyboard: { input: null, shown: false },
  $swingberryKeyboardInput__deps: ['$swingberryKeyboard', 'free'],
  $swingberryKeyboardInput: function () {
    var keyboard = swingberryKeyboard;
    if (keyboard.input) return keyboard.input;
    var input = keyboard.input = document.createElement('input');
    input.type = 'text';
    input.id = 'swingberry-keyboard';
    ['autocomplete', 'autocorrect', 'autocapitalize'].forEach(function (name) { input.setAttribute(name, 'off'); });
    input.spellcheck = false;
    input.setAttribute('aria-hidden', 'true');
    // In view and fixed, so that focusing it scrolls nothing; 16px, below which iOS zooms in on a focus.
    input.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;margin:0;padding:0;border:0;' +
      'opacity:0;font-size:16px;pointer-events:none;caret-color:transparent';
    function handOver() {
      var text = input.value;
      input.value = '';
      if (!text) return;
      var pointer = allocateUTF8(text);
      Module._swingberry_text(pointer);
      _free(pointer);
    }
    // A word being composed is handed over once it is done.
    input.addEventListener('input', function (event) {
      if (!event.isComposing) handOver();
    });
    input.addEventListener('compositionend', handOver);
    // The field opens on a frame after the tap, outside its handler, where iOS shows no keyboard for a
    // focus: the next touch focuses the input again from inside its own.
    document.addEventListener('touchend', function () {
      if (keyboard.shown && document.activeElement !== input) input.focus({ preventScroll: true });
    }, true);
    document.body.appendChild(input);
    return input;
  },
  swingberry_keyboard__deps: ['$swingberryKeyboard', '$swingberryKeyboardInput'],
  swingberry_keyboard: function (shown) {
    var input = swingberryKeyboardInput();
    swingberryKeyboard.shown = !!shown;
    input.value = '';
    if (shown) input.focus({ preventScroll: true });
    else input.blur();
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
