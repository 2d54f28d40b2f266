// The WebAssembly program, once started, and whether the page has ended:
// the one owner of both, which every other module reads.

export let bench = null;  // the module, once started
export let ended = false;  // "Sortir" was chosen

export function started(module) {
  bench = module;
}
export function end() {
  ended = true;
}
// Whether the page handles events: started and not ended.
export function running() {
  return bench !== null && !ended;
}

const decoder = new TextDecoder();
// The program's UTF-8 as a string.
export function decoded(bytes) {
  return decoder.decode(bytes);
}

// What the program hands back through the view's `name` during `call`,
// decoded (null when it hands back null or nothing): the answer belongs to
// the one call that asked for it.
export function handedBack(name, call) {
  const view = bench.view;
  let answer = null;
  view[name] = (bytes) => {
    answer = bytes === null ? null : decoded(bytes);
  };
  try {
    call();
  } finally {
    delete view[name];
  }
  return answer;
}
