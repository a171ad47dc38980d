// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's side of the state folder (StateFilesWeb.cpp) and of its slot locks
// (SlotLockWeb.cpp), run before the program starts: the folder is the browser's storage
// (IndexedDB, through emscripten's IDBFS) mounted at /kurvio-state and read back into the page's
// file system before main() runs; files are stored or dropped one by one as the program writes
// and removes them. Slots are claimed in local storage and renewed while the tab lives.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  const folder = '/kurvio-state';
  FS.mkdir(folder);
  const mount = FS.mount(IDBFS, {}, folder).mount;
  addRunDependency('kurvio-state');
  IDBFS.syncfs(mount, true, function(error) {
    if (error)
      console.warn('Kurvio: the stored recovery copies cannot be read: ' + error);
    removeRunDependency('kurvio-state');
  });

  // A file as it is now in the page's file system: stored, or dropped where it is gone.
  Module['kurvioKeepStateFile'] = function(path) {
    IDBFS.getDB(mount.mountpoint, function(error, db) {
      if (error)
        return;
      const store = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite')
                        .objectStore(IDBFS.DB_STORE_NAME);
      const done = function(error) {
        if (error)
          console.warn('Kurvio: a recovery copy cannot be stored: ' + error);
      };
      if (FS.analyzePath(path).exists) {
        IDBFS.loadLocalEntry(path, function(error, entry) {
          if (!error)
            IDBFS.storeRemoteEntry(store, path, entry, done);
        });
      } else {
        IDBFS.removeRemoteEntry(store, path, done);
      }
    });
  };

  // Slot claims: 'kurvio-slot:' + the lock file's path -> this tab's id and the time renewed.
  const tab = Math.random().toString(36).slice(2) + Date.now().toString(36);
  const claims = new Set();
  const kRenew = 2000, kStale = 6000;
  const key = function(path) { return 'kurvio-slot:' + path; };
  const renew = function() {
    for (const path of claims)
      localStorage.setItem(key(path), JSON.stringify({ tab: tab, time: Date.now() }));
  };
  setInterval(renew, kRenew);
  window.addEventListener('pagehide', function() {
    for (const path of claims)
      localStorage.removeItem(key(path));
  });
  Module['kurvioClaimSlot'] = function(path) {
    try {
      // Held by another tab, or by this one already: a second lock on a slot is never taken.
      const held = JSON.parse(localStorage.getItem(key(path)) || 'null');
      if (claims.has(path) || (held && held.tab !== tab && Date.now() - held.time < kStale))
        return 0;
      claims.add(path);
      renew();
      return 1;
    } catch (error) {
      return 1;  // no local storage: this tab is the only one that can tell
    }
  };
  Module['kurvioReleaseSlot'] = function(path) {
    claims.delete(path);
    try {
      localStorage.removeItem(key(path));
    } catch (error) {
    }
  };
});
