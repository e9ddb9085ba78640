// The engine's tests run in node, not a page: the browser's locale is what they ask of
// `navigator`, and node 20 has none. (Linked into the web build's test programs.)
if (typeof navigator === 'undefined') globalThis.navigator = { language: 'en-US', languages: ['en-US'] };
