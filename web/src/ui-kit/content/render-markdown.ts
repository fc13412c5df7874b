import DOMPurify from 'dompurify';
import { Marked } from 'marked';

// GitHub's line breaks: a single line break inside a paragraph becomes a <br>, an empty line starts a paragraph, and
// lists keep one item per line.
const markdown = new Marked({ gfm: true, breaks: true, async: false });

/** Backslash-escapes every ASCII punctuation mark, so a value shows as typed and adds no formatting or link. */
export function escapeMarkdown(value: string): string {
  return value.replace(/[!-/:-@[-`{-~]/g, '\\$&');
}

/** Translation parameters with every text escaped for Markdown; numbers and other values stay as they are. */
export function escapeMarkdownParams(params: Record<string, unknown> | undefined): Record<string, unknown> | undefined {
  if (!params) return undefined;
  return Object.fromEntries(
    Object.entries(params).map(([name, value]) => [name, typeof value === 'string' ? escapeMarkdown(value) : value]),
  );
}

export interface MarkdownOptions {
  /** Images only from data URLs, so text from elsewhere makes the page load nothing. */
  dataImagesOnly?: boolean;
}

/**
 * Markdown as sanitised HTML: formatting, lists, links and line breaks stay, scripts, event attributes and links to
 * scripts go. Every link opens in a new browser context without access to this page and with a title.
 */
export function renderMarkdown(text: string | null | undefined, options: MarkdownOptions = {}): string {
  if (!text) return '';
  const html = (markdown.parse(text) as string).trim();
  const fragment = DOMPurify.sanitize(html, { RETURN_DOM_FRAGMENT: true });
  // Only without a DOM to sanitise in, where nothing may be shown unsanitised.
  if (!fragment) return '';
  for (const link of Array.from(fragment.querySelectorAll('a'))) {
    // The sanitiser removes a link target it does not allow (javascript: and the like): keep only the text.
    if (!link.hasAttribute('href')) {
      link.replaceWith(...Array.from(link.childNodes));
      continue;
    }
    link.setAttribute('target', '_blank');
    link.setAttribute('rel', 'noopener noreferrer');
    if (!link.getAttribute('title')) link.setAttribute('title', link.textContent ?? '');
  }
  if (options.dataImagesOnly) {
    for (const image of Array.from(fragment.querySelectorAll('img'))) {
      if (!/^data:/i.test(image.getAttribute('src')?.trim() ?? '')) image.remove();
    }
  }
  const container = fragment.ownerDocument.createElement('div');
  container.append(fragment);
  return container.innerHTML;
}
