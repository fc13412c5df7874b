/**
 * The displays page's text as Markdown: an empty line between lines is dropped, and each line break stays one
 * on the screen.
 */
export function userTextMarkdown(text: string): string {
  return text.replace(/\r\n?/g, '\n').replace(/\n\n/g, '\n').replace(/\n/g, '  \n');
}
