import { QorAppConfig } from './app-config';

type Attributes = Record<string, string | undefined>;

/** Sets the page's title, icons and splash logo from the loaded configuration. */
export function applyHeadElements(page: Document, config: QorAppConfig): void {
  const favicon = config.theme.favicon;
  const folder = folderOf(favicon);
  setElement(page, 'link', 'qor-favicon', { rel: 'icon', href: favicon, type: faviconType(favicon) });
  setElement(page, 'link', 'qor-apple-touch-icon', {
    rel: 'apple-touch-icon',
    href: `${folder}/apple-touch-icon.png`,
    type: undefined,
  });
  setElement(page, 'link', 'qor-mask-icon', {
    rel: 'mask-icon',
    href: `${folder}/safari-pinned-tab.svg`,
    type: undefined,
    color: config.theme.colors?.primary,
  });
  setElement(page, 'meta', 'qor-msapplication-config', {
    name: 'msapplication-config',
    content: `${folder}/browserconfig.xml`,
  });
  const splashLogo = page.getElementById('qor-splash-logo');
  if (splashLogo !== null) {
    setAttributes(splashLogo, { alt: config.appName, src: config.theme.images?.['logoLarge']?.darkMode });
  }
  page.title = config.appName;
}

function faviconType(path: string): string {
  const lowerCase = path.toLowerCase();
  if (lowerCase.endsWith('.ico')) {
    return 'image/x-icon';
  }
  return lowerCase.endsWith('.svg') ? 'image/svg+xml' : 'image/png';
}

function folderOf(path: string): string {
  const lastSlash = path.lastIndexOf('/');
  return lastSlash < 0 ? path : path.slice(0, lastSlash);
}

function setElement(page: Document, tagName: 'link' | 'meta', id: string, attributes: Attributes): void {
  let element = page.getElementById(id);
  if (element === null) {
    element = page.createElement(tagName);
    element.id = id;
    page.head.appendChild(element);
  }
  setAttributes(element, attributes);
}

// An attribute without a value is removed, so a placeholder's value never outlives the configuration.
function setAttributes(element: Element, attributes: Attributes): void {
  for (const [name, value] of Object.entries(attributes)) {
    if (value === undefined) {
      element.removeAttribute(name);
    } else {
      element.setAttribute(name, value);
    }
  }
}
